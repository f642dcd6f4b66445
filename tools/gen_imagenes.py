#!/usr/bin/env python3
"""Draws the library's embedded images from their recipes (imagenes/recetas.py) and writes
each file, with exactly its stated byte size, into the img/ folder of the module that owns
it, together with that folder's list of files and kind functions (imagenes.txt).

    tools/gen_imagenes.py              every image
    tools/gen_imagenes.py ok pnalin/5  only the images whose "<folder>/<name>" ends with one
                                       of the arguments (the folder lists are always written)

Standard library only. Not run by the build: the files it writes are committed.
"""

import os
import sys

from imagenes import dibujo, formato_bmp, formato_ico, formato_jpeg, recetas

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXTENSION = {"ico": ".ico", "bmp": ".bmp", "jpeg": ".jpg"}

# Entries of an ICO file by its size: (pixels, bits per pixel, with AND mask).
_CINCO = (16, 24, 32, 48, 64)
DISPOSICION_ICO = {
    318: [(16, 4, True)],
    894: [(16, 24, True)],
    1150: [(16, 32, True)],
    1406: [(16, 8, True)],
    1078: [(16, 4, True), (32, 4, True)],
    4598: [(16, 4, True), (32, 32, True)],
    5174: [(16, 24, True), (32, 32, True)],
    5430: [(16, 32, True), (32, 32, True)],
    34494: [(n, 32, True) for n in _CINCO],
    33310: [(n, 32, False) for n in _CINCO],
    4566: [((100, 30), 8, True)],
}


def _dimensiones(tam):
    return tam if isinstance(tam, tuple) else (tam, tam)


def fichero_ico(img):
    disposicion = DISPOSICION_ICO.get(img["bytes"])
    con_256 = disposicion is None
    if con_256:  # the five sizes without masks, and 256 pixels as PNG taking up the rest
        disposicion = DISPOSICION_ICO[33310]
    dw, dh = img["diseno"]
    entradas = []
    for tam, bits, mascara in disposicion:
        w, h = _dimensiones(tam)
        px = dibujo.dibuja(img["formas"], w, h, dw, dh)
        entradas.append((w, h, bits, formato_ico.entrada_dib(px, w, h, bits, mascara)))
    if con_256:
        resto = img["bytes"] - len(formato_ico.fichero_ico(entradas)) - 16
        px = dibujo.dibuja(img["formas"], 256, 256, dw, dh)
        entradas.append((256, 256, 32, formato_ico.entrada_png(px, 256, 256, resto)))
    return formato_ico.fichero_ico(entradas)


def fichero(img):
    if img["tipo"] == "ico":
        return fichero_ico(img)
    w, h = img["ancho"], img["alto"]
    px = dibujo.dibuja(img["formas"], w, h, *img["diseno"])
    if img["tipo"] == "bmp":
        if img["bits"] == 24:
            return formato_bmp.bmp_24(px, w, h)
        return formato_bmp.bmp_rle8(px, w, h, img["bytes"])
    return formato_jpeg.jpeg(px, w, h, img["bytes"])


def funcion(img):
    return img["funcion"] or "img%s_%s" % (img["prefijo"], img["nombre"])


def escribe_listas():
    por_carpeta = {}
    for img in recetas.IMAGENES:
        por_carpeta.setdefault(img["carpeta"], []).append(img)
    for carpeta, imgs in por_carpeta.items():
        lineas = ["# Embedded images of this module: file, kind function. Written by tools/gen_imagenes.py."]
        lineas += ["%s %s" % (i["nombre"] + EXTENSION[i["tipo"]], funcion(i))
                   for i in sorted(imgs, key=lambda i: i["nombre"])]
        destino = os.path.join(RAIZ, carpeta, "img")
        os.makedirs(destino, exist_ok=True)
        with open(os.path.join(destino, "imagenes.txt"), "w") as f:
            f.write("\n".join(lineas) + "\n")


def main(filtros):
    for img in recetas.IMAGENES:
        clave = "%s/%s" % (img["carpeta"], img["nombre"])
        if filtros and not any(clave.endswith(f) for f in filtros):
            continue
        datos = fichero(img)
        if len(datos) != img["bytes"]:
            sys.exit("%s: %d bytes written, %d wanted" % (clave, len(datos), img["bytes"]))
        destino = os.path.join(RAIZ, img["carpeta"], "img", img["nombre"] + EXTENSION[img["tipo"]])
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        with open(destino, "wb") as f:
            f.write(datos)
        print("%-40s %6d bytes" % (os.path.relpath(destino, RAIZ), len(datos)))
    escribe_listas()


if __name__ == "__main__":
    main(sys.argv[1:])
