"""Palettes of the indexed pictures: the 16 standard colours, or the colours a picture uses."""

VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def opaco(p):
    return p[3] >= 128


def mas_cercano(paleta, rgb):
    mejor, dist = 0, None
    for k, (r, g, b) in enumerate(paleta):
        d = (r - rgb[0]) ** 2 + (g - rgb[1]) ** 2 + (b - rgb[2]) ** 2
        if dist is None or d < dist:
            mejor, dist = k, d
    return mejor


def indexa(px, paleta):
    """Index of every pixel in `paleta` (transparent pixels get 0)."""
    cache = {}
    res = []
    for p in px:
        if not opaco(p):
            res.append(0)
            continue
        rgb = p[:3]
        if rgb not in cache:
            cache[rgb] = mas_cercano(paleta, rgb)
        res.append(cache[rgb])
    return res


def paleta_usada(px, maximo=256):
    """The opaque colours of a picture, in order of first use; index 0 is black (transparent)."""
    paleta = [(0, 0, 0)]
    vistos = {(0, 0, 0)}
    for p in px:
        if opaco(p) and p[:3] not in vistos:
            vistos.add(p[:3])
            paleta.append(p[:3])
    if len(paleta) > maximo:
        raise ValueError("picture uses %d colours, more than %d" % (len(paleta), maximo))
    return paleta


def bytes_paleta(paleta, entradas):
    """RGBQUAD entries (blue, green, red, 0), padded with black to `entradas`."""
    out = bytearray()
    for r, g, b in paleta:
        out += bytes((b, g, r, 0))
    out += bytes(4 * (entradas - len(paleta)))
    return bytes(out)
