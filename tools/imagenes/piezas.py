"""Pieces that recipes put together: each returns a list of shapes (see dibujo.py)."""

import math

BORDE = "gris_oscuro"


def elipse(cx, cy, rx, ry, relleno, n=32):
    return [("poli", [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n))
                      for k in range(n)], relleno)]


def caja(x0, y0, x1, y1, relleno, borde=BORDE, ancho=1.0):
    return [("rect", x0, y0, x1, y1, relleno), ("marco", x0, y0, x1, y1, ancho, borde)]


def hoja(x0, y0, x1, y1, relleno="papel", borde=BORDE):
    d = (x1 - x0) * 0.3
    return [("poli", [(x0, y0), (x1 - d, y0), (x1, y0 + d), (x1, y1), (x0, y1)], relleno),
            ("linea", x0, y0, x1 - d, y0, 1, borde), ("linea", x1 - d, y0, x1, y0 + d, 1, borde),
            ("linea", x1, y0 + d, x1, y1, 1, borde), ("linea", x1, y1, x0, y1, 1, borde),
            ("linea", x0, y1, x0, y0, 1, borde), ("linea", x1 - d, y0, x1 - d, y0 + d, 1, borde),
            ("linea", x1 - d, y0 + d, x1, y0 + d, 1, borde)]


def renglones(x0, y0, x1, y1, paso=2.0, color="gris", ancho=1.0):
    out, y = [], y0
    while y <= y1:
        out.append(("linea", x0, y, x1, y, ancho, color))
        y += paso
    return out


def punta(x1, y1, dx, dy, tam, color):
    l = math.hypot(dx, dy) or 1.0
    ux, uy = dx / l, dy / l
    bx, by = x1 - ux * tam, y1 - uy * tam
    return [("poli", [(x1 + ux * tam * 0.2, y1 + uy * tam * 0.2),
                      (bx - uy * tam * 0.7, by + ux * tam * 0.7),
                      (bx + uy * tam * 0.7, by - ux * tam * 0.7)], color)]


def flecha(x0, y0, x1, y1, ancho, color, tam=None):
    tam = tam or max(2.5, ancho * 2.5)
    dx, dy = x1 - x0, y1 - y0
    l = math.hypot(dx, dy)
    fx, fy = x1 - dx / l * tam * 0.8, y1 - dy / l * tam * 0.8
    return [("linea", x0, y0, fx, fy, ancho, color)] + punta(x1, y1, dx, dy, tam, color)


def flecha_curva(cx, cy, r, a0, a1, ancho, color, tam=None):
    """An arc from a0 to a1 degrees with its head at a1."""
    tam = tam or max(2.5, ancho * 2.5)
    a = math.radians(a1)
    sentido = 1 if a1 > a0 else -1
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    dx, dy = -math.sin(a) * sentido, math.cos(a) * sentido
    return [("arco", cx, cy, r, a0, a1 - sentido * math.degrees(tam * 0.6 / r), ancho, color)] + \
        punta(ex + dx * tam * 0.5, ey + dy * tam * 0.5, dx, dy, tam, color)


def cruz(x0, y0, x1, y1, ancho, color):
    return [("linea", x0, y0, x1, y1, ancho, color), ("linea", x0, y1, x1, y0, ancho, color)]


def tick(x0, y0, x1, y1, ancho, color):
    xm, ym = x0 + (x1 - x0) * 0.38, y1
    return [("linea", x0, y0 + (y1 - y0) * 0.55, xm, ym, ancho, color),
            ("linea", xm, ym, x1, y0, ancho, color)]


def lampara(color, brillo="blanco"):
    return [("disco", 8, 8, 6.5, BORDE), ("disco", 8, 8, 5.5, color), ("disco", 6, 6, 1.6, brillo)]


def candado(x0, y0, x1, y1, cuerpo="amarillo", abierto=False, borde=BORDE):
    cx, w = (x0 + x1) / 2, (x1 - x0)
    r = w * 0.3
    ya = y0 + (y1 - y0) * 0.45
    arco_cx = cx + (w * 0.35 if abierto else 0)
    return [("arco", arco_cx, ya - r * 0.2, r, 180, 360, w * 0.13, borde),
            ("linea", arco_cx - r, ya - r * 0.2, arco_cx - r, ya, w * 0.13, borde),
            ("linea", arco_cx + r, ya - r * 0.2, arco_cx + r, ya + (0 if not abierto else -r * 0.6), w * 0.13, borde)] \
        + caja(x0, ya, x1, y1, cuerpo, borde) + [("rect", cx - w * 0.06, ya + (y1 - ya) * 0.3, cx + w * 0.06, ya + (y1 - ya) * 0.7, borde)]


def lupa(cx, cy, r, lente="celeste", mango="marron"):
    d = r * 0.72
    return [("linea", cx + d, cy + d, cx + r * 1.9, cy + r * 1.9, r * 0.45, mango),
            ("disco", cx, cy, r, lente), ("anillo", cx, cy, r, r * 0.25, BORDE)]


def lapiz(x0, y1, x1, y0, color="naranja"):
    """A pencil from its tip at (x0, y1) to its end at (x1, y0)."""
    dx, dy = x1 - x0, y0 - y1
    l = math.hypot(dx, dy)
    ux, uy = dx / l, dy / l
    nx, ny = -uy * 1.3, ux * 1.3
    t = 3.0
    return [("poli", [(x0 + ux * t + nx, y1 + uy * t + ny), (x1 + nx, y0 + ny),
                      (x1 - nx, y0 - ny), (x0 + ux * t - nx, y1 + uy * t - ny)], color),
            ("poli", [(x0, y1), (x0 + ux * t + nx, y1 + uy * t + ny), (x0 + ux * t - nx, y1 + uy * t - ny)], "crema"),
            ("linea", x0, y1, x0 + ux, y1 + uy, 0.8, "negro")]


def carpeta(x0, y0, x1, y1, color="amarillo", abierta=False):
    h = (y1 - y0)
    out = [("poli", [(x0, y0 + h * 0.15), (x0 + (x1 - x0) * 0.4, y0 + h * 0.15),
                     (x0 + (x1 - x0) * 0.5, y0 + h * 0.3), (x1, y0 + h * 0.3), (x1, y1), (x0, y1)], "naranja")]
    if abierta:
        out += [("poli", [(x0 + (x1 - x0) * 0.2, y0 + h * 0.45), (x1 + (x1 - x0) * 0.08, y0 + h * 0.45),
                          (x1 - (x1 - x0) * 0.12, y1), (x0, y1)], color)]
    else:
        out += [("rect", x0, y0 + h * 0.4, x1, y1, color)]
    out += [("marco", x0, y0 + h * 0.3, x1, y1, 0.8, "marron")]
    return out


def tabla(x0, y0, x1, y1, filas=3, columnas=3, cabecera="azul_claro"):
    out = caja(x0, y0, x1, y1, "blanco")
    alto = (y1 - y0) / (filas + 1)
    out.append(("rect", x0, y0, x1, y0 + alto, cabecera))
    for k in range(1, filas + 1):
        out.append(("linea", x0, y0 + alto * k, x1, y0 + alto * k, 0.6, "gris"))
    for k in range(1, columnas):
        x = x0 + (x1 - x0) * k / columnas
        out.append(("linea", x, y0, x, y1, 0.6, "gris"))
    out.append(("marco", x0, y0, x1, y1, 1, BORDE))
    return out


def cubo(x, y, s, frente="azul_claro", arriba="celeste", lado="azul", alambre=False, borde=BORDE, ancho=1.0):
    d = s * 0.4
    caras = [
        [(x, y), (x + s, y), (x + s, y + s), (x, y + s)],
        [(x, y), (x + d, y - d), (x + s + d, y - d), (x + s, y)],
        [(x + s, y), (x + s + d, y - d), (x + s + d, y + s - d), (x + s, y + s)],
    ]
    out = []
    if not alambre:
        for cara, c in zip(caras, (frente, arriba, lado)):
            out.append(("poli", cara, c))
    aristas = [((x, y), (x + s, y)), ((x + s, y), (x + s, y + s)), ((x + s, y + s), (x, y + s)),
               ((x, y + s), (x, y)), ((x, y), (x + d, y - d)), ((x + s, y), (x + s + d, y - d)),
               ((x + s, y + s), (x + s + d, y + s - d)), ((x + d, y - d), (x + s + d, y - d)),
               ((x + s + d, y - d), (x + s + d, y + s - d))]
    if alambre:
        aristas += [((x + d, y - d), (x + d, y + s - d)), ((x + d, y + s - d), (x, y + s)),
                    ((x + d, y + s - d), (x + s + d, y + s - d))]
    for (ax, ay), (bx, by) in aristas:
        out.append(("linea", ax, ay, bx, by, ancho, borde))
    return out


def tijeras(color="gris_oscuro"):
    return [("linea", 5, 2, 10, 11, 1.2, color), ("linea", 11, 2, 6, 11, 1.2, color),
            ("anillo", 5, 12.5, 2, 1, "rojo"), ("anillo", 11, 12.5, 2, 1, "rojo")]


def dos_hojas():
    return hoja(1.5, 1.5, 10, 11.5) + hoja(6, 4.5, 14.5, 14.5, relleno="blanco") + renglones(7.5, 9, 13, 13)


def portapapeles():
    return caja(2.5, 2.5, 13.5, 15, "marron") + [("rect", 4, 4.5, 12, 13.5, "papel")] + \
        caja(5.5, 1, 10.5, 4, "gris_claro") + renglones(5, 7, 11, 12, color="gris")


def teclas_flecha(x, y, t, marcada, color_marca="rojo"):
    """The four arrow keys as an inverted T of keys of side t; `marcada` is arriba, abajo,
    izquierda or derecha."""
    pos = {"arriba": (x + t * 1.1, y), "izquierda": (x, y + t * 1.1),
           "abajo": (x + t * 1.1, y + t * 1.1), "derecha": (x + t * 2.2, y + t * 1.1)}
    direc = {"arriba": (0, -1), "abajo": (0, 1), "izquierda": (-1, 0), "derecha": (1, 0)}
    out = []
    for nombre, (kx, ky) in pos.items():
        out += caja(kx, ky, kx + t, ky + t, color_marca if nombre == marcada else "gris_claro", "negro", t * 0.06)
        dx, dy = direc[nombre]
        cx, cy = kx + t / 2, ky + t / 2
        out += punta(cx + dx * t * 0.25, cy + dy * t * 0.25, dx, dy, t * 0.3, "negro")
    return out


def tecla(x, y, ancho, alto, texto, alto_texto):
    return caja(x, y, x + ancho, y + alto, "gris_claro", "negro", alto * 0.06) + \
        [("texto", x + alto * 0.15, y + (alto - alto_texto) / 2, texto, alto_texto, "negro")]


def raton(cx, cy, rx, ry, boton=None, rueda="gris"):
    """A mouse seen from above; `boton` izquierdo or derecho is drawn pressed."""
    out = elipse(cx, cy, rx, ry, "blanco") + [("linea", cx, cy - ry, cx, cy - ry * 0.2, rx * 0.06, "negro"),
                                              ("linea", cx - rx, cy - ry * 0.2, cx + rx, cy - ry * 0.2, rx * 0.06, "negro")]
    if boton:
        k = -1 if boton == "izquierdo" else 1
        out += [("poli", [(cx + k * rx * 0.95, cy - ry * 0.25), (cx + k * rx * 0.7, cy - ry * 0.8),
                          (cx + k * rx * 0.1, cy - ry * 0.97), (cx + k * rx * 0.05, cy - ry * 0.25)], "rojo")]
    out += [("rect", cx - rx * 0.12, cy - ry * 0.75, cx + rx * 0.12, cy - ry * 0.35, rueda)]
    # outline of the body
    n = 40
    pts = [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n + 1)]
    out += [("linea", pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], rx * 0.06, "negro") for k in range(n)]
    return out


def camara(x, y, s, color="gris_oscuro"):
    """A camera on a tripod, looking right, its body's top-left at (x, y), body width s."""
    return caja(x, y, x + s, y + s * 0.6, color, "negro", s * 0.04) + \
        [("poli", [(x + s, y + s * 0.15), (x + s * 1.35, y), (x + s * 1.35, y + s * 0.6), (x + s, y + s * 0.45)], "gris"),
         ("disco", x + s * 0.3, y - s * 0.1, s * 0.15, color), ("disco", x + s * 0.7, y - s * 0.1, s * 0.15, color),
         ("linea", x + s * 0.5, y + s * 0.6, x + s * 0.1, y + s * 1.6, s * 0.05, "negro"),
         ("linea", x + s * 0.5, y + s * 0.6, x + s * 0.9, y + s * 1.6, s * 0.05, "negro"),
         ("linea", x + s * 0.5, y + s * 0.6, x + s * 0.5, y + s * 1.65, s * 0.05, "negro")]


def objeto(x, y, s, numero=None, frente="naranja", arriba="crema", lado="marron"):
    out = cubo(x, y, s, frente, arriba, lado, ancho=max(1.0, s * 0.03), borde="negro")
    if numero:
        out.append(("texto", x + s * 0.3, y + s * 0.25, numero, s * 0.5, "negro"))
    return out


def eje(x0, y0, x1, y1, ancho, color="rojo", trazo=None):
    trazo = trazo or ancho * 4
    l = math.hypot(x1 - x0, y1 - y0)
    n = max(1, int(l / trazo))
    return [("linea", x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n,
             x0 + (x1 - x0) * (k + 1) / n, y0 + (y1 - y0) * (k + 1) / n, ancho, color)
            for k in range(0, n, 2)]
