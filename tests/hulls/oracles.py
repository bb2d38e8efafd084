#!/usr/bin/env python3
"""Reference values of the hull-model tests, computed independently of the
program with mpmath: the Froude-Krylov force and moment on a member as a
quadrature of minus the gradient of the linear wave pressure along its axis,
Lamb's added-mass coefficients of an ellipsoid by quadrature of his integral,
the closed forms of the curve fits and of the yaw shape factor, and a single
oscillator's response. Not run by the test suite; run it to
see where the numbers in the tests come from.
"""
from mpmath import mp, mpf, quad, exp, sqrt, cos, sin, cosh, sinh, log, pi, inf, mpc

mp.dps = 25


def pressure_gradient(kx, ky, k, d, x, y, z):
    """grad p for p = cosh(k(z+d))/cosh(kd) exp(-i(kx x + ky y)), z from the still water."""
    e = exp(-1j * (kx * x + ky * y))
    c = cosh(k * (z + d)) / cosh(k * d)
    s = sinh(k * (z + d)) / cosh(k * d)
    return (-1j * kx * c * e, -1j * ky * c * e, k * s * e)


def member_force(base, n, length, kx, ky, d):
    """-integral of grad p along the member, and its moment about the base."""
    k = sqrt(kx**2 + ky**2)
    f, m = [], []
    for j in range(3):
        f.append(quad(lambda s: -pressure_gradient(kx, ky, k, d, *[base[i] + s * n[i] for i in range(3)])[j],
                      [0, length]))
    def moment(j):
        a, b = (j + 1) % 3, (j + 2) % 3
        return quad(lambda s: -(s * n[a] * pressure_gradient(kx, ky, k, d, *[base[i] + s * n[i] for i in range(3)])[b]
                                - s * n[b] * pressure_gradient(kx, ky, k, d, *[base[i] + s * n[i] for i in range(3)])[a]),
                    [0, length])
    m = [moment(j) for j in range(3)]
    return f, m


def lamb(a, b, c):
    """Lamb's alpha0 of an ellipsoid translating along a, and k = alpha0/(2 - alpha0)."""
    alpha0 = a * b * c * quad(lambda l: 1 / ((a**2 + l) * sqrt((a**2 + l) * (b**2 + l) * (c**2 + l))), [0, inf])
    return alpha0 / (2 - alpha0)


def yaw_shape(x, y, trig):
    """trig(y) (x cos x - sin x)/x^2, the yaw shape factor of the ship's box."""
    return trig(y) * (x * cos(x) - sin(x)) / x**2


def fheave(x):
    q = sqrt(1 + x**2)
    return mpf('2.54648') * ((x**3 + 1 - q**3) / 3 + x**2 * log((1 + q) / x) + x * log(x + q))


def fpitch(x):
    q = sqrt(1 + x**2)
    return mpf('0.056588') * (15 * x**2 * log((1 + q) / x) - 3 + 15 * x**3 + 2 * x**5 + (3 - 14 * x**2 - 2 * x**4) * q)


if __name__ == '__main__':
    beta = pi / 6
    k = mpf('0.05')
    f, _ = member_force((0, 0, -50), (0, 0, 1), 40, k * cos(beta), k * sin(beta), 2000)
    print('vertical column k=0.05, z -50..-10, 30 deg:', [mp.nstr(v, 6) for v in f])
    # Inclined member in the x-z plane, finite depth: base (3, 0, -40) toward (cos 60, 0, sin 60), length 30.
    n = (cos(pi / 3), 0, sin(pi / 3))
    f, m = member_force((3, 0, -40), n, 30, mpf('0.04') * cos(pi / 4), mpf('0.04') * sin(pi / 4), 60)
    print('inclined member force :', [mp.nstr(v, 8) for v in f])
    print('inclined member moment:', [mp.nstr(v, 8) for v in m])
    print('box surge Lamb k (1, 0.2, 0.1):', mp.nstr(lamb(1, mpf('0.2'), mpf('0.1')), 10))
    print('box sway Lamb k (1, 5, 0.5):', mp.nstr(lamb(1, 5, mpf('0.5')), 10))
    print('RECTCM(0.1), RECTCM(0.5):', mp.nstr(mpf('1.215488') * mpf('0.1')**mpf('-0.14883'), 10),
          mp.nstr(mpf('1.215488') * mpf('0.5')**mpf('-0.14883'), 10))
    print('FHEAVE(0.2):', mp.nstr(fheave(mpf('0.2')), 10), ' FPITCH(0.2):', mp.nstr(fpitch(mpf('0.2')), 10))
    print('YAWFKF(1.0001e-4, 0.3), YAWFKF(0.05, 0.3):', mp.nstr(yaw_shape(mpf('1.0001e-4'), mpf('0.3'), sin), 10),
          mp.nstr(yaw_shape(mpf('0.05'), mpf('0.3'), sin), 10))
    print('HDMPD(1):', mp.nstr(mpf('4.92') / mpf(2)**mpf('2.429'), 10))
    # Single-degree-of-freedom response at half the natural frequency, gamma 0.1.
    h = 1 / mpc(1 - mpf('0.25'), mpf('0.1') * mpf('0.5'))
    print('SDOF at wn/2: |H| =', mp.nstr(abs(h), 6), ' phase deg =', mp.nstr(mp.degrees(mp.arg(h)), 6))
    g = mpf('32.152')
    print('spar heave periods:', mp.nstr(2 * pi * sqrt(100 / g), 6), mp.nstr(2 * pi * sqrt(150 / g), 6))
