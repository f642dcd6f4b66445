"""Baseline JPEG (YCbCr 4:2:0, Huffman tables made for each picture), encoded at the best
quality that fits under a given size and then padded to it with comment segments."""

import math
import struct

_BASE_Y = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]
_BASE_C = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32


def _zigzag():
    orden = sorted(((x, y) for y in range(8) for x in range(8)),
                   key=lambda p: (p[0] + p[1], p[0] if (p[0] + p[1]) % 2 == 0 else p[1]))
    return [y * 8 + x for x, y in orden]


ZIGZAG = _zigzag()
_M = [[(math.sqrt(0.5) if u == 0 else 1.0) / 2 * math.cos((2 * x + 1) * u * math.pi / 16)
       for x in range(8)] for u in range(8)]


def _tabla(base, calidad):
    """The quantisation table for a quality, in zigzag order (as stored)."""
    escala = 5000 / calidad if calidad < 50 else 200 - 2 * calidad
    natural = [min(255, max(1, int((b * escala + 50) // 100))) for b in base]
    return [natural[ZIGZAG[k]] for k in range(64)]


def _dct(bloque):
    """2-D DCT of 64 level-shifted samples, row-major; a flat block has only its DC term."""
    primero = bloque[0]
    if all(v == primero for v in bloque):
        return [primero * 8.0] + [0.0] * 63
    filas = [[sum(m * v for m, v in zip(_M[u], bloque[y * 8:y * 8 + 8])) for u in range(8)]
             for y in range(8)]
    res = [0.0] * 64
    for u in range(8):
        col = [filas[y][u] for y in range(8)]
        for v in range(8):
            res[v * 8 + u] = sum(m * c for m, c in zip(_M[v], col))
    return res


def _planos(px, ancho, alto):
    """Y, Cb, Cr planes padded to whole 16x16 units by repeating the edges; Cb, Cr halved."""
    an, al = (ancho + 15) // 16 * 16, (alto + 15) // 16 * 16
    y_p, cb_p, cr_p = [0.0] * (an * al), [0.0] * (an * al), [0.0] * (an * al)
    for j in range(al):
        fila = min(j, alto - 1) * ancho
        for i in range(an):
            r, g, b = px[fila + min(i, ancho - 1)][:3]
            k = j * an + i
            y_p[k] = 0.299 * r + 0.587 * g + 0.114 * b - 128
            cb_p[k] = -0.168736 * r - 0.331264 * g + 0.5 * b
            cr_p[k] = 0.5 * r - 0.418688 * g - 0.081312 * b
    mitad = an // 2

    def reduce(p):
        out = [0.0] * (mitad * (al // 2))
        for j in range(al // 2):
            for i in range(mitad):
                k = 2 * j * an + 2 * i
                out[j * mitad + i] = (p[k] + p[k + 1] + p[k + an] + p[k + an + 1]) / 4
        return out

    return (y_p, an), (reduce(cb_p), mitad), (reduce(cr_p), mitad), an // 16, al // 16


def _bloque(plano, ancho_plano, bx, by):
    return [plano[(by * 8 + y) * ancho_plano + bx * 8 + x] for y in range(8) for x in range(8)]


def _coeficientes(px, ancho, alto):
    """DCT blocks in scan order: per 16x16 unit four Y blocks, then Cb, then Cr."""
    (y_p, ay), (cb_p, ac), (cr_p, _), mx, my = _planos(px, ancho, alto)
    bloques = []
    for uy in range(my):
        for ux in range(mx):
            for dy in (0, 1):
                for dx in (0, 1):
                    bloques.append((0, _dct(_bloque(y_p, ay, 2 * ux + dx, 2 * uy + dy))))
            bloques.append((1, _dct(_bloque(cb_p, ac, ux, uy))))
            bloques.append((2, _dct(_bloque(cr_p, ac, ux, uy))))
    return bloques


def _categoria(v):
    return abs(v).bit_length()


def _simbolos(bloques, tablas):
    """(component, list of (table, symbol, extra bits, bit count)) of every block."""
    pred = [0, 0, 0]
    res = []
    for comp, coef in bloques:
        q = tablas[0 if comp == 0 else 1]
        z = [int(round(coef[ZIGZAG[k]] / q[k])) for k in range(64)]
        clase = 0 if comp == 0 else 1
        dif = z[0] - pred[comp]
        pred[comp] = z[0]
        cat = _categoria(dif)
        sim = [(("dc", clase), cat, dif if dif >= 0 else dif + (1 << cat) - 1, cat)]
        ceros = 0
        for v in z[1:]:
            if v == 0:
                ceros += 1
                continue
            while ceros > 15:
                sim.append((("ac", clase), 0xF0, 0, 0))
                ceros -= 16
            cat = _categoria(v)
            sim.append((("ac", clase), (ceros << 4) | cat, v if v >= 0 else v + (1 << cat) - 1, cat))
            ceros = 0
        if ceros:
            sim.append((("ac", clase), 0x00, 0, 0))
        res.append(sim)
    return res


def _huffman(frecuencias):
    """BITS (16 counts) and HUFFVAL of a table limited to 16-bit codes, with no all-ones code."""
    simbolos = sorted(frecuencias)
    # Code lengths by the classic merge, with one reserved point of frequency 1.
    nodos = [(f, [s]) for s, f in frecuencias.items()] + [(1, [256])]
    largo = {s: 0 for s in simbolos + [256]}
    while len(nodos) > 1:
        nodos.sort(key=lambda n: (n[0], -max(n[1])))
        (f1, s1), (f2, s2) = nodos[0], nodos[1]
        for s in s1 + s2:
            largo[s] += 1
        nodos = nodos[2:] + [(f1 + f2, s1 + s2)]
    bits = [0] * 64
    for s, l in largo.items():
        bits[l] += 1
    i = 63
    while i > 16:
        while bits[i] > 0:
            j = i - 2
            while bits[j] == 0:
                j -= 1
            bits[i] -= 2
            bits[i - 1] += 1
            bits[j + 1] += 2
            bits[j] -= 1
        i -= 1
    while bits[i] == 0:
        i -= 1
    bits[i] -= 1  # the reserved point
    orden = sorted(simbolos, key=lambda s: (largo[s], s))
    return bits[1:17], orden


def _codigos(bits, valores):
    codigos, codigo, k = {}, 0, 0
    for l in range(1, 17):
        for _ in range(bits[l - 1]):
            codigos[valores[k]] = (codigo, l)
            codigo += 1
            k += 1
        codigo <<= 1
    return codigos


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acum = 0
        self.n = 0

    def pon(self, valor, n):
        self.acum = (self.acum << n) | (valor & ((1 << n) - 1))
        self.n += n
        while self.n >= 8:
            self.n -= 8
            b = (self.acum >> self.n) & 255
            self.out.append(b)
            if b == 255:
                self.out.append(0)
        self.acum &= (1 << self.n) - 1

    def cierra(self):
        if self.n:
            self.pon((1 << (8 - self.n)) - 1, 8 - self.n)
        return bytes(self.out)


def _segmento(marcador, datos):
    return bytes((0xFF, marcador)) + struct.pack(">H", len(datos) + 2) + datos


def _codifica(bloques, ancho, alto, calidad):
    tablas = [_tabla(_BASE_Y, calidad), _tabla(_BASE_C, calidad)]
    simbolos = _simbolos(bloques, tablas)
    frec = {}
    for sim in simbolos:
        for tabla, s, _, _ in sim:
            frec.setdefault(tabla, {})
            frec[tabla][s] = frec[tabla].get(s, 0) + 1
    for tabla in (("dc", 0), ("ac", 0), ("dc", 1), ("ac", 1)):
        frec.setdefault(tabla, {0: 1})
    huff = {t: _huffman(f) for t, f in frec.items()}
    codigos = {t: _codigos(*h) for t, h in huff.items()}
    flujo = _Bits()
    for sim in simbolos:
        for tabla, s, extra, n in sim:
            codigo, largo = codigos[tabla][s]
            flujo.pon(codigo, largo)
            if n:
                flujo.pon(extra, n)
    dqt = b"".join(bytes((k,)) + bytes(tablas[k]) for k in (0, 1))
    sof = struct.pack(">BHHB", 8, alto, ancho, 3) + bytes((1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1))
    dht = b""
    for clase, ident, tabla in ((0, 0, ("dc", 0)), (1, 0, ("ac", 0)), (0, 1, ("dc", 1)), (1, 1, ("ac", 1))):
        bits, valores = huff[tabla]
        dht += bytes(((clase << 4) | ident,)) + bytes(bits) + bytes(valores)
    sos = bytes((3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0))
    cabeza = b"\xFF\xD8" + _segmento(0xE0, b"JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    resto = (_segmento(0xDB, dqt) + _segmento(0xC0, sof) + _segmento(0xC4, dht)
             + _segmento(0xDA, sos) + flujo.cierra() + b"\xFF\xD9")
    return cabeza, resto


def _relleno(num):
    """Comment segments of `num` bytes in all (num is 0 or at least 4)."""
    out = b""
    while num:
        trozo = min(num, 65537)
        if 0 < num - trozo < 4:
            trozo = num - 4
        out += _segmento(0xFE, b" " * (trozo - 4))
        num -= trozo
    return out


def jpeg(px, ancho, alto, num_bytes):
    bloques = _coeficientes(px, ancho, alto)
    for calidad in (95, 92, 90, 85, 80, 75, 70, 60, 50, 40, 30):
        cabeza, resto = _codifica(bloques, ancho, alto, calidad)
        falta = num_bytes - len(cabeza) - len(resto)
        if falta == 0 or falta >= 4:
            datos = cabeza + _relleno(falta) + resto
            assert len(datos) == num_bytes
            return datos
    raise ValueError("cannot fit a %dx%d JPEG in %d bytes" % (ancho, alto, num_bytes))
