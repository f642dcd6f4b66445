"""ICO files: a directory of entries, each a DIB (header, palette, colour rows, optional AND
mask) or, for 256 pixels, a PNG stream."""

import struct

from . import paleta as pal
from .formato_png import png_rgba


def _fila(bits, ancho, bpp_vals):
    """Packs one row of values of `bits` bits, padded to 4 bytes."""
    out = bytearray()
    if bits == 32:
        for b, g, r, a in bpp_vals:
            out += bytes((b, g, r, a))
    elif bits == 24:
        for b, g, r in bpp_vals:
            out += bytes((b, g, r))
    elif bits == 8:
        out += bytes(bpp_vals)
    elif bits == 4:
        v = list(bpp_vals) + [0] * (len(bpp_vals) % 2)
        out += bytes((v[k] << 4) | v[k + 1] for k in range(0, len(v), 2))
    elif bits == 1:
        v = list(bpp_vals) + [0] * (-len(bpp_vals) % 8)
        out += bytes(sum(v[k + n] << (7 - n) for n in range(8)) for k in range(0, len(v), 8))
    out += bytes(-len(out) % 4)
    return bytes(out)


def entrada_dib(px, ancho, alto, bits, con_mascara):
    """One icon entry as a DIB: the header states twice the height (colour rows and mask)."""
    filas = [px[j * ancho:(j + 1) * ancho] for j in range(alto)]
    filas.reverse()  # bottom-up
    paleta_b = b""
    if bits == 4:
        paleta = pal.VGA16
        paleta_b = pal.bytes_paleta(paleta, 16)
    elif bits == 8:
        paleta = pal.paleta_usada(px)
        paleta_b = pal.bytes_paleta(paleta, 256)
    color = bytearray()
    for fila in filas:
        if bits in (4, 8):
            color += _fila(bits, ancho, pal.indexa(fila, paleta))
        elif bits == 24:
            color += _fila(24, ancho, [(p[2], p[1], p[0]) if pal.opaco(p) else (0, 0, 0) for p in fila])
        else:
            color += _fila(32, ancho, [(p[2], p[1], p[0], p[3]) if p[3] else (0, 0, 0, 0) for p in fila])
    mascara = b""
    if con_mascara:
        mascara = b"".join(_fila(1, ancho, [0 if pal.opaco(p) else 1 for p in fila]) for fila in filas)
    cabecera = struct.pack("<IiiHHIIiiII", 40, ancho, 2 * alto, 1, bits, 0,
                           len(color) + len(mascara), 0, 0, 0, 0)
    return cabecera + paleta_b + bytes(color) + mascara


def fichero_ico(entradas):
    """entradas: list of (width, height, bits, data bytes). Returns the whole file."""
    cabecera = struct.pack("<HHH", 0, 1, len(entradas))
    directorio = bytearray()
    datos = bytearray()
    posicion = 6 + 16 * len(entradas)
    for ancho, alto, bits, bloque in entradas:
        num_colores = 16 if bits == 4 else 0
        directorio += struct.pack("<BBBBHHII", ancho % 256, alto % 256, num_colores, 0, 1, bits,
                                  len(bloque), posicion + len(datos))
        datos += bloque
    return cabecera + bytes(directorio) + bytes(datos)


def entrada_png(px, ancho, alto, num_bytes):
    return png_rgba(px, ancho, alto, num_bytes)
