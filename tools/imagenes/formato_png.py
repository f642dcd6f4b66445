"""PNG streams (8-bit RGBA, zlib) of an exact length: a text chunk takes up the difference."""

import struct
import zlib

FIRMA = b"\x89PNG\r\n\x1a\n"


def _trozo(tipo, datos):
    crc = zlib.crc32(tipo + datos) & 0xFFFFFFFF
    return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", crc)


def _filas(px, ancho, alto, filtro):
    crudo = bytearray()
    anterior = bytes(4 * ancho)
    for j in range(alto):
        fila = bytes(c for p in px[j * ancho:(j + 1) * ancho] for c in p)
        crudo.append(filtro)
        if filtro == 0:
            crudo += fila
        elif filtro == 1:  # Sub
            crudo += bytes((fila[k] - (fila[k - 4] if k >= 4 else 0)) & 255 for k in range(len(fila)))
        else:  # Up
            crudo += bytes((fila[k] - anterior[k]) & 255 for k in range(len(fila)))
        anterior = fila
    return bytes(crudo)


def png_rgba(px, ancho, alto, num_bytes):
    """The picture as a PNG of exactly num_bytes bytes."""
    ihdr = _trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0))
    fin = _trozo(b"IEND", b"")
    for filtro in (0, 1, 2):
        for nivel in (9, 8, 7, 6, 5, 4, 3, 2, 1):
            idat = _trozo(b"IDAT", zlib.compress(_filas(px, ancho, alto, filtro), nivel))
            base = len(FIRMA) + len(ihdr) + len(idat) + len(fin)
            resto = num_bytes - base
            if resto == 0:
                return FIRMA + ihdr + idat + fin
            # A tEXt chunk: 12 bytes of frame, the keyword "Comment", a null, then the text.
            if resto >= 12 + 8:
                texto = b"Comment\0" + b" " * (resto - 20)
                return FIRMA + ihdr + idat + _trozo(b"tEXt", texto) + fin
    raise ValueError("cannot fit a %dx%d PNG in %d bytes" % (ancho, alto, num_bytes))
