"""BMP files: 24-bit uncompressed, or 8-bit RLE8 sized to the byte by the palette's length and
by splitting runs."""

import struct

from . import paleta as pal


def _cabeceras(num_bytes, desplazamiento, ancho, alto, bits, compresion, tam_imagen, colores):
    return (b"BM" + struct.pack("<IHHI", num_bytes, 0, 0, desplazamiento)
            + struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, bits, compresion, tam_imagen,
                          2835, 2835, colores, 0))


def bmp_24(px, ancho, alto):
    filas = bytearray()
    for j in reversed(range(alto)):
        fila = bytes(c for p in px[j * ancho:(j + 1) * ancho] for c in (p[2], p[1], p[0]))
        filas += fila + bytes(-len(fila) % 4)
    num_bytes = 54 + len(filas)
    return _cabeceras(num_bytes, 54, ancho, alto, 24, 0, len(filas), 0) + bytes(filas)


def _tramos(indices, ancho, alto):
    """Runs (count, index) of every row, bottom row first."""
    filas = []
    for j in reversed(range(alto)):
        fila = indices[j * ancho:(j + 1) * ancho]
        tramos = []
        for v in fila:
            if tramos and tramos[-1][1] == v and tramos[-1][0] < 255:
                tramos[-1][0] += 1
            else:
                tramos.append([1, v])
        filas.append(tramos)
    return filas


def _codifica(filas):
    out = bytearray()
    for k, tramos in enumerate(filas):
        for n, v in tramos:
            out += bytes((n, v))
        out += b"\x00\x01" if k == len(filas) - 1 else b"\x00\x00"
    return bytes(out)


def _parte(filas, extra):
    """Adds `extra` bytes (even) to the stream by splitting the longest runs in two."""
    while extra > 0:
        fila, pos, largo = None, None, 1
        for f in filas:
            for k, (n, _) in enumerate(f):
                if n > largo:
                    fila, pos, largo = f, k, n
        if fila is None:
            raise ValueError("no run left to split")
        n, v = fila[pos]
        fila[pos:pos + 1] = [[n // 2, v], [n - n // 2, v]]
        extra -= 2


def decodifica_rle8(datos, ancho, alto):
    """Indices of an RLE8 stream, top row first; for checking what was written."""
    filas = [[] for _ in range(alto)]
    j, k = 0, 0
    while True:
        n, v = datos[k], datos[k + 1]
        k += 2
        if n:
            filas[j] += [v] * n
        elif v == 0:
            j += 1
        elif v == 1:
            break
        else:
            raise ValueError("escape %d not written by this encoder" % v)
    return [x for f in reversed(filas) for x in f]


def bmp_rle8(px, ancho, alto, num_bytes):
    paleta = pal.paleta_usada(px)
    indices = pal.indexa(px, paleta)
    filas = _tramos(indices, ancho, alto)
    minimo = len(_codifica(filas))
    disponible = num_bytes - 54 - minimo
    colores = min(256, disponible // 4)
    if colores < len(paleta):
        raise ValueError("%dx%d RLE8 picture needs %d bytes at least, %d given"
                         % (ancho, alto, 54 + 4 * len(paleta) + minimo, num_bytes))
    _parte(filas, disponible - 4 * colores)
    flujo = _codifica(filas)
    assert decodifica_rle8(flujo, ancho, alto) == indices
    desplazamiento = 54 + 4 * colores
    datos = (_cabeceras(num_bytes, desplazamiento, ancho, alto, 8, 1, len(flujo),
                        0 if colores == 256 else colores)
             + pal.bytes_paleta(paleta, colores) + flujo)
    assert len(datos) == num_bytes
    return datos
