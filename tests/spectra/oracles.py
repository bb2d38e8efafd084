#!/usr/bin/env python3
"""Reference values of the spectra tests, computed independently of the
program: integrals in circular frequency by mpmath quadrature (never the
program's period-domain rule), roots by mpmath's findroot. Not run by the
test suite; run it to see where the numbers in the tests come from.
"""
from mpmath import mp, mpf, quad, exp, sqrt, pi, tanh, sinh, gamma, findroot, inf

mp.dps = 25
G_FT, G_M = mpf('32.152'), mpf('9.8')


def pierson_moskowitz(hs, g):
    tp = mpf('15.66') * sqrt(hs / g)
    wp = 2 * pi / tp
    return tp, lambda w: mpf('0.0081') * g**2 * w**-5 * exp(-mpf('1.25') * (wp / w)**4)


def jonswap(hs, tp, g, area, gam, sa, sb):
    wp = 2 * pi / tp
    alpha = hs**2 * wp**4 / (16 * g**2) / area

    def s(w):
        sig = sa if w <= wp else sb
        return alpha * g**2 * w**-5 * exp(-mpf('1.25') * (wp / w)**4) * gam**exp(-(w / wp - 1)**2 / (2 * sig**2))
    return s


def area(gam, sa, sb):
    f = lambda x: x**-5 * exp(-mpf('1.25') / x**4) * gam**exp(-(x - 1)**2 / (2 * (sa if x <= 1 else sb)**2))
    return quad(f, [0, 0.5, 0.9, 1, 1.1, 2, inf])


def ochi_hubble(comps):
    def s(w):
        total = 0
        for h, t, lam in comps:
            u = (lam + mpf('0.25')) * (2 * pi / t / w)**4
            total += h**2 * mpf('0.25') / gamma(lam) * exp(-u) * u**lam / w
        return total
    return s


def over(lo_t, hi_t):
    return 2 * pi / mpf(hi_t), 2 * pi / mpf(lo_t)


def main():
    print('JONSWAP area factors (types 2, 3, 4):',
          [area(mpf(g), mpf(a), mpf(b)) for g, a, b in [('3.3', '0.07', '0.09'), ('4.2', '0.05', '0.07'),
                                                      ('7.0', '0.68', '0.123')]])
    tp, s = pierson_moskowitz(mpf(10), G_FT)
    lo, hi = over(3, 25)
    print('PM 10 ft: Tp', tp, 'm0, m2 over 3-25 s', quad(s, [lo, 0.5, 0.7, 1, hi]),
          quad(lambda w: s(w) * w * w, [lo, 0.5, 0.7, 1, hi]))
    lo, hi = over(4, '23.6')
    cases = {
        1: pierson_moskowitz(mpf(4), G_M)[1],
        2: jonswap(mpf(4), mpf(10), G_M, mpf('0.3049'), mpf('3.3'), mpf('0.07'), mpf('0.09')),
        3: jonswap(mpf(4), mpf(10), G_M, mpf('0.3076'), mpf('4.2'), mpf('0.05'), mpf('0.07')),
        4: jonswap(mpf(4), mpf(10), G_M, mpf('0.7114'), mpf(7), mpf('0.68'), mpf('0.123')),
        5: jonswap(mpf(4), mpf(10), G_M, area(mpf(2), mpf('0.1'), mpf('0.1')), mpf(2), mpf('0.1'), mpf('0.1')),
        9: ochi_hubble([(mpf(3), mpf(12), mpf(2)), (mpf(4), mpf(8), mpf('1.5'))]),
    }
    tp = mpf(10)
    wp = 2 * pi / tp
    alpha = mpf('0.0081') * (4 / (tp**2 * G_M / mpf('245.2356')))**2
    cases[6] = lambda w: alpha * G_M**2 * w**-5 * exp(-mpf('1.25') * (wp / w)**4)
    for t, s in sorted(cases.items()):
        print('type', t, 'm0 over 4-23.6 s:', quad(s, [lo, 0.3, 0.5, 0.6, 0.7, 1, hi]))
    for w in ('2', '1', '0.5'):
        w = mpf(w)
        x = findroot(lambda x: 1 - x * tanh(x * w * w), 1.5)
        print('TMA w', w, 'X', x, 'factor', 1 / (x**2 * (1 + 2 * x * w * w / sinh(2 * x * w * w))))
    print('Ochi-Hubble variance', quad(cases[9], [0, 0.3, 0.5, 0.8, 1, 2, inf]))

    # Heave of one degree of freedom in the PM sea of 10 ft, grid 3-27.5 s.
    tp, s = pierson_moskowitz(mpf(10), G_FT)
    lo, hi = over(3, '27.5')
    pts = [lo, 0.4, 0.5, 0.55, 0.6, 0.65, 0.72, 0.8, 0.9, 1.2, hi]
    for gam in ('0.2', '1.0'):
        wn, gm = mpf('0.6'), mpf(gam)
        h2 = lambda w: wn**4 / ((wn**2 - w**2)**2 + (gm * wn * w)**2)
        print('heave, damping', gam, 'm0, m2', quad(lambda w: h2(w) * s(w), pts),
              quad(lambda w: h2(w) * s(w) * w * w, pts))
        # Head seas at 10 ft/s, deep water: the response to w is that of w'
        # with w' + w'^2 U/g = w.
        a = mpf(10) / G_FT
        wprime = lambda w: (-1 + sqrt(1 + 4 * a * w)) / (2 * a)
        print('   head seas at 10 ft/s: m0', quad(lambda w: h2(wprime(w)) * s(w), pts))

    # Linear waves of the kinematics report.
    for g, h, t in ((G_FT, 100, 10), (G_M, 30, 8), (G_FT, 2000, 5)):
        w = 2 * pi / t
        kh = findroot(lambda x: x * tanh(x) - w * w * h / g, w * w * h / g + 0.3)
        k = kh / h
        c = w / k
        print('h', h, 'T', t, 'kh', kh, 'L', 2 * pi / k, 'c', c, 'cg', c / 2 * (1 + 2 * kh / sinh(2 * kh)))


if __name__ == '__main__':
    main()
