#!/usr/bin/env python3
"""The image embedder writes a listed folder faithfully and refuses a faulty one.

    prueba_embed_imagenes.py EMBEDDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

EMBEBEDOR = None
ICO = b"\x00\x00\x01\x00" + bytes(14)
BMP = b"BM" + bytes(20)
JPG = b"\xFF\xD8\xFF\xD9"


class Embebedor(unittest.TestCase):
    def carpeta(self, ficheros, lista):
        dir_tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, dir_tmp)
        img = os.path.join(dir_tmp, "img")
        os.mkdir(img)
        for nombre, datos in ficheros.items():
            with open(os.path.join(img, nombre), "wb") as f:
                f.write(datos)
        with open(os.path.join(img, "imagenes.txt"), "w") as f:
            f.write("# files\n" + lista)
        return dir_tmp, img

    def ejecuta(self, ficheros, lista):
        dir_tmp, img = self.carpeta(ficheros, lista)
        c, h = os.path.join(dir_tmp, "out", "mod.c"), os.path.join(dir_tmp, "out", "mod.h")
        r = subprocess.run([sys.executable, EMBEBEDOR, img, "mod", c, h], capture_output=True, text=True)
        return r, c, h

    def test_writes_every_listed_file_with_its_functions(self):
        r, c, h = self.ejecuta({"ok.ico": ICO, "1.bmp": BMP, "a.jpg": JPG},
                               "ok.ico imgmod_ok\n1.bmp imgmod_1\na.jpg imgmod_ir_arriba\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(c) as f:
            fuente = f.read()
        with open(h) as f:
            cabecera = f.read()
        for funcion, tipo, largo in (("imgmod_ok", "RECURSO_IMAGEN_ICO", len(ICO)),
                                     ("imgmod_1", "RECURSO_IMAGEN_BMP", len(BMP)),
                                     ("imgmod_ir_arriba", "RECURSO_IMAGEN_JPEG", len(JPG))):
            self.assertIn("void %s(recurso_imagen_t *recurso);" % funcion, cabecera)
            self.assertIn("datos_recurso_imagen_t *datos_%s(void);" % funcion, cabecera)
            self.assertIn("void %s(recurso_imagen_t *recurso)\n{" % funcion, fuente)
            self.assertIn("recurso->tipo_imagen = %s;" % tipo, fuente)
        self.assertIn("[%d] = {" % len(BMP), fuente)
        self.assertIn("0xff, 0xd8, 0xff, 0xd9,", fuente)

    def refusal(self, ficheros, lista, texto):
        r, c, _ = self.ejecuta(ficheros, lista)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn(texto, r.stderr)
        self.assertFalse(os.path.exists(c))

    def test_refuses_a_file_not_listed(self):
        self.refusal({"ok.ico": ICO, "otro.ico": ICO}, "ok.ico imgmod_ok\n", "not in imagenes.txt: otro.ico")

    def test_refuses_a_listed_file_that_is_missing(self):
        self.refusal({"ok.ico": ICO}, "ok.ico imgmod_ok\nno.ico imgmod_no\n", "listed files missing: no.ico")

    def test_refuses_a_file_of_another_kind(self):
        self.refusal({"ok.ico": BMP}, "ok.ico imgmod_ok\n", "does not start as a .ico file")

    def test_refuses_a_bad_line(self):
        self.refusal({"ok.ico": ICO}, "ok.ico img-mod\n", "bad line")
        self.refusal({"ok.ico": ICO}, "ok.ico\n", "bad line")


if __name__ == "__main__":
    EMBEBEDOR = sys.argv.pop(1)
    unittest.main()
