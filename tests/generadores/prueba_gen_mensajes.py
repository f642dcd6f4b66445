#!/usr/bin/env python3
"""The message generator refuses faulty data files and writes sound ones faithfully.

    prueba_gen_mensajes.py GENERATOR DATA_DIR

Each refusal case is the sound file mensajes/bueno.msg.txt with one fault put in; the
generator must exit non-zero and name the fault at its line.
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

GENERADOR = None
BUENO = None

# Lines of bueno.msg.txt: slot i of the first record is at line 8 + i, of the second at 54 + i.
PRIMERO, SEGUNDO = 8, 54


def cambia(numero_linea, viejo, nuevo):
    def mutacion(lineas):
        linea = lineas[numero_linea - 1]
        assert viejo in linea, (numero_linea, linea)
        lineas[numero_linea - 1] = linea.replace(viejo, nuevo, 1)
    return mutacion


def borra(numero_linea):
    def mutacion(lineas):
        del lineas[numero_linea - 1]
    return mutacion


def duplica(numero_linea):
    def mutacion(lineas):
        lineas.insert(numero_linea, lineas[numero_linea - 1])
    return mutacion


# (what, mutation, line reported, words of the message)
REFUSALS = [
    ("a Spanish slot that is not the Spanish text", cambia(PRIMERO + 20, "ratón", "mouse"), PRIMERO + 20,
     "slot 20 must hold the Spanish text"),
    ("an English slot that is not the English text", cambia(PRIMERO + 35, "mouse", "pointer"), PRIMERO + 35,
     "slot 35 must hold the English text"),
    ("slots 06 and 24 differing", cambia(PRIMERO + 24, "mouse", "ratón"), PRIMERO + 24,
     "slots 06 and 24 must hold the same text"),
    ("an empty slot", cambia(PRIMERO + 13, "%lu Zeilen von „%s“ gelesen\\nmit der Maus", ""), PRIMERO + 13,
     "slot 13 (de) is empty"),
    ("a prefix length that disagrees with the id", cambia(7, "prefix: 8", "prefix: 7"), 4,
     "prefix 7 disagrees with id 123456"),
    ("a prefix on a record without id", cambia(53, "prefix: 0", "prefix: 7"), 50, "its prefix must be 0"),
    ("a record without prefix whose slots differ", cambia(SEGUNDO + 1, "Texto", "Texte"), SEGUNDO + 1,
     "has no prefix, so slot 01 must hold the Spanish text"),
    ("a slot that lost a directive", cambia(PRIMERO + 31, "%lu", "wiele"), PRIMERO + 31,
     "slot 31 has the format directives ['%s'], slot 00 has ['%lu', '%s']"),
    ("a slot with its directives in another order", cambia(PRIMERO + 18, "%lu из «%s»", "%s из «%lu»"), PRIMERO + 18,
     "slot 18 has the format directives ['%s', '%lu']"),
    ("a slot with a directive of another size", cambia(PRIMERO + 39, "%lu", "%d"), PRIMERO + 39,
     "slot 39 has the format directives ['%d', '%s']"),
    ("a missing slot", borra(PRIMERO + 12), PRIMERO + 12, "slot 12 (zh) is missing"),
    ("a duplicated slot", duplica(PRIMERO + 5), PRIMERO + 6, "slot 05 appears twice"),
    ("a slot with the wrong language code", cambia(PRIMERO + 9, "09 gl:", "09 ca:"), PRIMERO + 9,
     "slot 09 has code 'ca', expected 'gl'"),
    ("a record that ends before its last slot", borra(PRIMERO + 40), PRIMERO + 40, "slot 40 (el) is missing"),
    ("a duplicated record name", cambia(50, "msgbueno_sin_prefijo", "msgbueno_lineas_leidas"), 50,
     "record 'msgbueno_lineas_leidas' is also defined at"),
    ("a duplicated message number", cambia(51, "number: 42", "number: 4"), 50,
     "number 4 is also used by record 'msgbueno_lineas_leidas'"),
    ("a record that lacks its id", borra(6), 6, "'prefix:' found where id was expected"),
    ("an unknown escape", cambia(SEGUNDO + 0, "\\t", "\\r"), SEGUNDO + 0, "unknown escape '\\r'"),
    ("a record name that is no C identifier", cambia(4, "msgbueno_lineas_leidas", "msg-bueno"), 4,
     "record name 'msg-bueno' is not a C identifier"),
    ("a catalogue that is not the file's name", cambia(2, "bueno.msg", "otro.msg"), 2,
     "must be named otro.msg.txt"),
]


def ejecuta(*argumentos):
    return subprocess.run([sys.executable, GENERADOR, *argumentos], capture_output=True, text=True)


class RefusalsTest(unittest.TestCase):
    def setUp(self):
        self.carpeta = tempfile.TemporaryDirectory()
        with open(BUENO, encoding="utf-8") as f:
            self.lineas = f.read().split("\n")

    def tearDown(self):
        self.carpeta.cleanup()

    def escribe(self, lineas, nombre="bueno.msg.txt"):
        ruta = os.path.join(self.carpeta.name, nombre)
        with open(ruta, "w", encoding="utf-8") as f:
            f.write("\n".join(lineas))
        return ruta

    def test_the_sound_file_passes(self):
        resultado = ejecuta("--check", BUENO)
        self.assertEqual(resultado.returncode, 0, resultado.stderr)

    def test_each_fault_is_refused_at_its_line(self):
        for que, mutacion, linea, mensaje in REFUSALS:
            with self.subTest(que):
                lineas = list(self.lineas)
                mutacion(lineas)
                ruta = self.escribe(lineas)
                for modo in (["--check"], ["--salida", os.path.join(self.carpeta.name, "gen")]):
                    resultado = ejecuta(*modo, ruta)
                    self.assertNotEqual(resultado.returncode, 0)
                    self.assertIn("%s:%d: " % (ruta, linea), resultado.stderr)
                    self.assertIn(mensaje, resultado.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.carpeta.name, "gen")), "nothing is generated")

    def test_a_record_name_defined_by_two_files_is_refused(self):
        otro = list(self.lineas)
        otro[1] = "catalogue: otro.msg"
        otro[49] = "record: msgotro_sin_prefijo"
        ruta_otro = self.escribe(otro, "otro.msg.txt")
        resultado = ejecuta("--check", BUENO, ruta_otro)
        self.assertNotEqual(resultado.returncode, 0)
        self.assertIn("%s:4: record 'msgbueno_lineas_leidas' is also defined at %s:4" % (ruta_otro, BUENO),
                      resultado.stderr)

    def test_records_of_one_id_must_say_the_same_in_every_slot(self):
        otro = list(self.lineas)
        otro[1] = "catalogue: otro.msg"
        otro[3] = "record: msgotro_lineas_leidas"  # id 123456, as msgbueno_lineas_leidas
        otro[49] = "record: msgotro_sin_prefijo"
        ruta_otro = self.escribe(otro, "otro.msg.txt")
        self.assertEqual(ejecuta("--check", BUENO, ruta_otro).returncode, 0)

        otro[PRIMERO + 5 - 1] = otro[PRIMERO + 5 - 1].replace("Lette", "Lette ora")
        ruta_otro = self.escribe(otro, "otro.msg.txt")
        resultado = ejecuta("--check", BUENO, ruta_otro)
        self.assertNotEqual(resultado.returncode, 0)
        self.assertIn("%s:%d: record 'msgotro_lineas_leidas' shares id 123456 with record 'msgbueno_lineas_leidas' "
                      "(%s:%d), but its slot 05 (it)" % (ruta_otro, PRIMERO + 5, BUENO, PRIMERO + 5), resultado.stderr)
        # Within one file as well.
        lineas = list(self.lineas)
        lineas[49:53] = ["record: msgbueno_otra_vez", "number: 43", "id: 123456", "prefix: 8"]
        lineas[SEGUNDO - 1:SEGUNDO + 40] = [l.replace("Lette", "Lette ora") for l in self.lineas[PRIMERO - 1:PRIMERO + 40]]
        resultado = ejecuta("--check", self.escribe(lineas))
        self.assertNotEqual(resultado.returncode, 0)
        self.assertIn(":%d: record 'msgbueno_otra_vez' shares id 123456" % (SEGUNDO + 5), resultado.stderr)

    def test_generated_texts_carry_their_prefix_and_equal_texts_are_stored_once(self):
        resultado = ejecuta("--salida", self.carpeta.name, BUENO)
        self.assertEqual(resultado.returncode, 0, resultado.stderr)
        with open(os.path.join(self.carpeta.name, "orv2_mensajes", "bueno.cpp"), encoding="utf-8") as f:
            fuente = f.read()
        textos = re.findall(r"^extern const WCHAR (bueno_\d+)\[\] = (.*);$", fuente, re.M)
        # 13 distinct texts in the first record (Spanish, its "mouse" variant, English and 10 own
        # translations) and 1 in the second.
        self.assertEqual(len(textos), 14)
        self.assertTrue(fuente.isascii())
        self.assertEqual(textos[0][1], 'u"<123456>Se han le\\u00EDdo %lu l\\u00EDneas de \\u00AB%s\\u00BB\\ncon el rat\\u00F3n"')
        self.assertIn('u"Texto\\tsin prefijo \\\\ fijo"', fuente)
        primero = fuente[fuente.index("msgbueno_lineas_leidas(void)"):fuente.index("msgbueno_sin_prefijo(void)")]
        referencias = re.findall(r"^\s+(\w+_\d+),  // (\d\d)", primero, re.M)
        self.assertEqual(len(referencias), 41)
        self.assertEqual(referencias[23][0], referencias[0][0])
        self.assertEqual(referencias[38][0], referencias[8][0])
        with open(os.path.join(self.carpeta.name, "orv2_mensajes", "bueno.h"), encoding="utf-8") as f:
            self.assertIn("mensaje_original_t msgbueno_sin_prefijo(void);", f.read())

    def test_a_text_equal_to_one_of_an_earlier_file_is_not_stored_again(self):
        otro = list(self.lineas)
        otro[1] = "catalogue: otro.msg"
        otro[3] = "record: msgotro_lineas_leidas"
        otro[49] = "record: msgotro_sin_prefijo"
        for i in range(41):  # a text of its own in the second record
            otro[SEGUNDO - 1 + i] = otro[SEGUNDO - 1 + i].replace(": Texto", ": Otro texto")
        ruta_otro = self.escribe(otro, "otro.msg.txt")
        resultado = ejecuta("--salida", self.carpeta.name, "--comun", BUENO, ruta_otro)
        self.assertEqual(resultado.returncode, 0, resultado.stderr)
        with open(os.path.join(self.carpeta.name, "orv2_mensajes", "otro.cpp"), encoding="utf-8") as f:
            fuente = f.read()
        self.assertEqual(len(re.findall(r"^extern const WCHAR bueno_\d+\[\];$", fuente, re.M)), 13)
        self.assertEqual(re.findall(r"^extern const WCHAR (otro_\d+)\[\] = ", fuente, re.M), ["otro_0"])
        self.assertIn("bueno_0,  // 00 es", fuente)


if __name__ == "__main__":
    GENERADOR, carpeta = sys.argv[1], sys.argv[2]
    BUENO = os.path.join(carpeta, "bueno.msg.txt")
    unittest.main(argv=sys.argv[:1], verbosity=2)
