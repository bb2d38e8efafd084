#!/usr/bin/env python3
"""Groups the sources of each program library into batches compiled as one
unit. No two sources of a batch declare a namespace-scope name of the same
spelling, and no source's file-local name is one that a header another
source of the batch includes declares: in one unit such names would collide
or, worse, one would hide the other or two functions of one name would
silently become overloads. Sources that define macros or have a
using-directive at namespace scope stay out of every batch: in a batch they
would reach the sources after them.

  unity_groups.py OUT.cmake BATCH_SIZE SOURCE...

writes set_source_files_properties(... PROPERTIES UNITY_GROUP <folder>_<n>)
for every batch of two or more sources; a source in no batch is compiled
alone.
"""
import os, re, sys

def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()

ID = r'[A-Za-z_][A-Za-z_0-9]*'
def names_of(path, everywhere=False):
    """The names a file declares at the top of its anonymous namespaces and
    by using-declarations at namespace scope; with everywhere, every name it
    declares at namespace scope. Declarations start at the line's first
    column, as the code is formatted."""
    names = set()
    lines = read(path).split('\n')
    anon = False
    i = 0
    while i < len(lines):
        ln = lines[i]
        i += 1
        if ln == 'namespace {':
            anon = True; continue
        if ln == '}  // namespace':
            anon = False; continue
        if ln.startswith('#define'):
            names.add('<macro>'); continue
        if not ln or ln[0] in ' }/#\t' or ln.startswith('static_assert'):
            continue
        if re.match(r'using\s+namespace\b', ln):
            names.add('<using namespace>'); continue
        if not anon and re.match(r'namespace\s+[\w:]+\s*\{', ln):
            continue
        if not (anon or everywhere):
            m = re.match(r'using\s+[\w:]*::(' + ID + r')\s*;', ln)
            if m: names.add(m.group(1))
            continue
        s = ln
        if s.startswith('template'):
            # the declaration is on this line after the template head, or on the next
            m = re.match(r'template\s*<.*?>\s*(.*)$', s)
            if m and m.group(1):
                s = m.group(1)
            elif i < len(lines):
                s = lines[i]
                i += 1
        s = re.sub(r'^\[\[[^\]]*\]\]\s*', '', s)
        m = re.match(r'using\s+(' + ID + r')\s*=', s)
        if m: names.add(m.group(1)); continue
        m = re.match(r'using\s+[\w:]*::(' + ID + r')\s*;', s)
        if m: names.add(m.group(1)); continue
        m = re.match(r'namespace\s+(' + ID + r')\s*=', s)
        if m: names.add(m.group(1)); continue
        m = re.match(r'(?:struct|class|union)\s+(?:\[\[[^\]]*\]\]\s*)?(' + ID + r')', s)
        if m and not re.match(r'(?:struct|class|union)\s+' + ID + r'\s*[&*]', s):
            names.add(m.group(1))
            if not re.search(r'\b' + ID + r'\s*\(', s.split('{')[0].split(':')[0]):
                continue
        m = re.match(r'enum\s+(class\s+|struct\s+)?(' + ID + r')', s)
        if m:
            names.add(m.group(2))
            if not m.group(1):
                # unscoped: its enumerators are names of the namespace too
                j = i
                body = re.sub(r'//.*', '', s)
                while '}' not in body and j < len(lines):
                    # a comment ends at its line: strip it before joining
                    body += ' ' + re.sub(r'//.*', '', lines[j]); j += 1
                inner = body[body.find('{') + 1: body.find('}')] if '{' in body else ''
                for part in inner.split(','):
                    mm = re.match(r'\s*(' + ID + ')', part)
                    if mm: names.add(mm.group(1))
            continue
        # function or variable: the identifier before the first of ( = { [ ;
        t = re.sub(r'"(?:\\.|[^"\\])*"', '""', s)
        t = re.sub(r'<[^<>()]*>', '<>', t)
        t = re.sub(r'<[^<>()]*>', '<>', t)
        m = re.search(r'(?:operator\s*\S+?|(' + ID + r'))\s*(?:\(|=|\{|\[|;|$)', t)
        if m and m.group(1):
            names.add(m.group(1))
            if ln.rstrip().endswith(','):
                # declarators continued on the lines below
                j = i
                while j < len(lines) and lines[j].startswith(' '):
                    for mm in re.finditer(r'(?:^|,)\s*(' + ID + r')\s*(?:=|\{)', lines[j]):
                        names.add(mm.group(1))
                    if lines[j].rstrip().endswith(';'):
                        break
                    j += 1
            # more declarators on the line: ", kName =" before any parenthesis
            head = t.split('(')[0]
            for mm in re.finditer(r',\s*(' + ID + r')\s*(?:=|\{|\[)', head):
                names.add(mm.group(1))
        elif m:
            names.add('operator')
    return names

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)

def included_headers(path, root, seen=None):
    """The project headers a source includes, those they include too."""
    seen = set() if seen is None else seen
    for name in INCLUDE.findall(read(path)):
        for base in (root, os.path.dirname(path)):
            h = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(h):
                if h not in seen:
                    seen.add(h)
                    included_headers(h, root, seen)
                break
    return seen

def local_names(path):
    """The names a file declares in its anonymous namespaces, but for those a
    using-declaration brings in (the header's own entity)."""
    names = names_of(path) - {'<macro>', '<using namespace>'}
    text = read(path)
    return {n for n in names if not re.search(r'^using\s+[\w:]*::' + re.escape(n) + r'\s*;', text, re.M)}

HEADER_NAMES = {}

def header_names(h):
    if h not in HEADER_NAMES:
        HEADER_NAMES[h] = names_of(h, everywhere=True)
    return HEADER_NAMES[h]

def batches(sources, size, root):
    """Sources of one folder, in order, into batches where no source's own
    names meet another's, nor a name a header of another declares: in one
    unit that header's function of the name would join the source's own in
    every call. A file-local name must not meet any name another member's
    headers declare, whether or not its own file sees that header too: in one
    unit it would hide that name, or join its overloads, in the other's code."""
    open_batches = []
    for path in sources:
        own = names_of(path, everywhere=True)
        if '<macro>' in own or '<using namespace>' in own:
            continue
        local = local_names(path)
        headers = included_headers(path, root)
        seen = set().union(*(header_names(h) for h in headers)) if headers else set()
        for b in open_batches:
            if len(b['paths']) >= size or b['own'] & own:
                continue
            # names a member sees only through the other's headers
            if own & (b['seen'] - seen):
                continue
            if any(o & (seen - s) for o, s, _ in b['each']):
                continue
            # file-local names meeting a header name the other member sees
            if local & b['seen'] or any(l & seen for _, _, l in b['each']):
                continue
            b['paths'].append(path)
            b['own'] |= own
            b['seen'] |= seen
            b['each'].append((own, seen, local))
            break
        else:
            open_batches.append({'paths': [path], 'own': set(own), 'seen': set(seen), 'each': [(own, seen, local)]})
    return [b['paths'] for b in open_batches if len(b['paths']) > 1]

if __name__ == '__main__':
    out, size, sources = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(sources[0]))) if sources else '.'
    folders = {}
    for p in sorted(sources):
        folders.setdefault(os.path.basename(os.path.dirname(p)), []).append(p)
    text = ['# Written by cmake/unity_groups.py: the batches of the program sources.']
    for folder, paths in sorted(folders.items()):
        for n, batch in enumerate(batches(paths, size, root), 1):
            text.append('set_source_files_properties(' + ' '.join(batch) +
                        ' PROPERTIES UNITY_GROUP %s_%d)' % (folder, n))
    new = '\n'.join(text) + '\n'
    # Rewritten only when it changes, so a configure does not rebuild.
    if not os.path.exists(out) or read(out) != new:
        with open(out, 'w') as f:
            f.write(new)
