"""A small rasteriser: a picture is a list of shapes in design units, drawn at any pixel size.

Shapes (coordinates in design units, y downwards; colours are names of COLORES or RGBA):
  ("fondo", colour)                         the whole canvas
  ("rect", x0, y0, x1, y1, fill)            filled rectangle
  ("marco", x0, y0, x1, y1, width, colour)  rectangle outline
  ("discontinuo", x0, y0, x1, y1, width, colour, dash)  dashed outline
  ("disco", cx, cy, r, fill)                filled circle
  ("anillo", cx, cy, r, width, colour)      circle outline
  ("linea", x0, y0, x1, y1, width, colour)  thick segment
  ("poli", [(x, y), ...], fill)             filled polygon
  ("arco", cx, cy, r, a0, a1, width, colour)  arc from a0 to a1 degrees (0 = east, clockwise)
  ("texto", x, y, text, height, colour)     5x7 block letters, top-left at (x, y)
Every line stays at least one pixel wide, so a picture reads at 16 pixels.
"""

import math

from .fuente import GLIFOS

COLORES = {
    "transparente": (0, 0, 0, 0),
    "negro": (0, 0, 0, 255),
    "blanco": (255, 255, 255, 255),
    "gris": (128, 128, 128, 255),
    "gris_claro": (192, 192, 192, 255),
    "gris_oscuro": (64, 64, 64, 255),
    "rojo": (255, 0, 0, 255),
    "granate": (128, 0, 0, 255),
    "verde": (0, 160, 0, 255),
    "verde_claro": (0, 255, 0, 255),
    "verde_oscuro": (0, 128, 0, 255),
    "azul": (0, 0, 255, 255),
    "azul_marino": (0, 0, 128, 255),
    "azul_claro": (96, 160, 255, 255),
    "celeste": (0, 255, 255, 255),
    "amarillo": (255, 255, 0, 255),
    "oliva": (128, 128, 0, 255),
    "naranja": (255, 160, 0, 255),
    "marron": (150, 90, 30, 255),
    "crema": (255, 230, 150, 255),
    "morado": (128, 0, 128, 255),
    "cian_oscuro": (0, 128, 128, 255),
    "papel": (250, 250, 250, 255),
}


def color(c):
    return COLORES[c] if isinstance(c, str) else tuple(c)


class Lienzo:
    """RGBA pixels, row by row from the top."""

    def __init__(self, ancho, alto, ancho_diseno, alto_diseno):
        self.ancho, self.alto = ancho, alto
        self.sx = ancho / ancho_diseno
        self.sy = alto / alto_diseno
        self.px = [(0, 0, 0, 0)] * (ancho * alto)
        # Half a pixel, in design units: the least half-width of a line.
        self.medio_px = 0.5 / min(self.sx, self.sy)

    def _caja(self, x0, y0, x1, y1):
        i0 = max(0, int(math.floor(x0 * self.sx)))
        i1 = min(self.ancho, int(math.ceil(x1 * self.sx)) + 1)
        j0 = max(0, int(math.floor(y0 * self.sy)))
        j1 = min(self.alto, int(math.ceil(y1 * self.sy)) + 1)
        return i0, i1, j0, j1

    def pinta(self, x0, y0, x1, y1, dentro, c):
        """Paints every pixel of the box whose centre satisfies dentro(x, y)."""
        c = color(c)
        i0, i1, j0, j1 = self._caja(x0, y0, x1, y1)
        for j in range(j0, j1):
            y = (j + 0.5) / self.sy
            base = j * self.ancho
            for i in range(i0, i1):
                if dentro((i + 0.5) / self.sx, y):
                    self.px[base + i] = c

    def rect(self, x0, y0, x1, y1, c):
        self.pinta(x0, y0, x1, y1, lambda x, y: x0 <= x < x1 and y0 <= y < y1, c)

    def linea(self, x0, y0, x1, y1, ancho, c):
        h = max(ancho / 2.0, self.medio_px)
        dx, dy = x1 - x0, y1 - y0
        l2 = dx * dx + dy * dy

        def dentro(x, y):
            t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / l2))
            ex, ey = x - (x0 + t * dx), y - (y0 + t * dy)
            return ex * ex + ey * ey <= h * h

        self.pinta(min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h, dentro, c)

    def marco(self, x0, y0, x1, y1, ancho, c):
        h = max(ancho / 2.0, self.medio_px)
        self.pinta(x0 - h, y0 - h, x1 + h, y1 + h,
                   lambda x, y: (x0 - h <= x <= x1 + h and y0 - h <= y <= y1 + h)
                   and not (x0 + h < x < x1 - h and y0 + h < y < y1 - h), c)

    def discontinuo(self, x0, y0, x1, y1, ancho, c, trazo):
        lados = [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]
        for (ax, ay), (bx, by) in lados:
            largo = math.hypot(bx - ax, by - ay)
            n = max(1, int(largo / trazo))
            for k in range(0, n, 2):
                t0, t1 = k / n, min(1.0, (k + 1) / n)
                self.linea(ax + (bx - ax) * t0, ay + (by - ay) * t0,
                           ax + (bx - ax) * t1, ay + (by - ay) * t1, ancho, c)

    def disco(self, cx, cy, r, c):
        self.pinta(cx - r, cy - r, cx + r, cy + r,
                   lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def anillo(self, cx, cy, r, ancho, c):
        h = max(ancho / 2.0, self.medio_px)
        self.pinta(cx - r - h, cy - r - h, cx + r + h, cy + r + h,
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= h, c)

    def arco(self, cx, cy, r, a0, a1, ancho, c):
        h = max(ancho / 2.0, self.medio_px)
        lo, hi = min(a0, a1), max(a0, a1)

        def dentro(x, y):
            if abs(math.hypot(x - cx, y - cy) - r) > h:
                return False
            a = math.degrees(math.atan2(y - cy, x - cx))
            return any(lo <= a + k * 360 <= hi for k in (-1, 0, 1, 2))

        self.pinta(cx - r - h, cy - r - h, cx + r + h, cy + r + h, dentro, c)

    def poli(self, puntos, c):
        xs = [p[0] for p in puntos]
        ys = [p[1] for p in puntos]
        n = len(puntos)

        def dentro(x, y):
            res = False
            for k in range(n):
                (ax, ay), (bx, by) = puntos[k], puntos[(k + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    res = not res
            return res

        self.pinta(min(xs), min(ys), max(xs), max(ys), dentro, c)

    def texto(self, x, y, texto, alto, c):
        celda = alto / 7.0
        for letra in texto:
            glifo = GLIFOS[letra]
            for fila, bits in enumerate(glifo):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + col * celda, y + fila * celda,
                                  x + (col + 1) * celda, y + (fila + 1) * celda, c)
            x += celda * (len(glifo[0]) + 1)


def dibuja(formas, ancho, alto, ancho_diseno, alto_diseno):
    """Draws a picture at ancho x alto pixels; returns the RGBA pixels, top row first."""
    l = Lienzo(ancho, alto, ancho_diseno, alto_diseno)
    for f in formas:
        tipo, args = f[0], f[1:]
        if tipo == "fondo":
            l.px = [color(args[0])] * (ancho * alto)
        else:
            getattr(l, tipo)(*args)
    return l.px
