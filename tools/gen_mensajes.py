#!/usr/bin/env python3
"""Message records: reads the *.msg.txt data files and writes the record functions.

    gen_mensajes.py --check FILE...
        Validates the files (each one alone and all of them together) and prints every fault
        as FILE:LINE: message. Exit status 0 when all are sound, 1 otherwise.

    gen_mensajes.py --salida DIR [--comun FILE]... [FILE]...
        Validates as above and, when sound, writes into DIR a .cpp per file and a header per
        own catalogue (<module>.h), plus msgcomp.h declaring every record of the shared
        catalogues given with --comun, and indice.h/indice.cpp, an index of every record that
        only tests build.

The data format is described in docs/architecture.md ("Message records").
"""

import argparse
import os
import re
import sys

NUM_IDIOMAS = 41
CODIGOS = (
    "es fr pt-BR pt-PT ca it es-am1 es-am2 en gl bg ro zh de es es es es ru es es es es es "
    "es-am1 th cs hr en sl hu pl sr tr en en en en en ja el"
).split()
assert len(CODIGOS) == NUM_IDIOMAS

ESPANOL = 0
INGLES = 8
# Slots that always hold exactly the Spanish or the English text, and the pair that is always equal.
IGUAL_A_ESPANOL = (14, 15, 16, 17, 19, 20, 21, 22, 23)
IGUAL_A_INGLES = (28, 34, 35, 36, 37, 38)
AMERICANO, AMERICANO_BIS = 6, 24

# A format directive of the family's formatter: flags, width, precision, size, conversion.
# The space flag is left out so that "50% de" in a text is not taken for a directive.
DIRECTIVA = re.compile(r"%(?:%|[-+#0]*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|L|I64|I32|z|j|t)?[diouxXeEfFgGaAcCsSpn])")
IDENTIFICADOR_C = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
LINEA_SLOT = re.compile(r"(\d\d) ([A-Za-z0-9-]+):(?: (.*))?\Z", re.S)
LINEA_CAMPO = re.compile(r"([a-z]+):(?: (.*))?\Z", re.S)
CAMPOS = ("record", "number", "id", "prefix")


class Registro:
    def __init__(self, fichero, linea):
        self.fichero = fichero
        self.linea = linea
        self.nombre = None
        self.numero = None
        self.id = None  # a decimal text, or None for a record without prefix
        self.prefijo = None
        self.textos = [None] * NUM_IDIOMAS
        self.lineas_slot = [None] * NUM_IDIOMAS


class Catalogo:
    def __init__(self, ruta):
        self.ruta = ruta
        self.nombre = None
        self.linea_nombre = 0
        self.registros = []


class Errores:
    """Faults as FILE:LINE: message, listed by file (in the order given) and line."""

    def __init__(self):
        self.faltas = []
        self.orden_ficheros = {}

    def __call__(self, fichero, linea, mensaje):
        self.orden_ficheros.setdefault(fichero, len(self.orden_ficheros))
        self.faltas.append((self.orden_ficheros[fichero], linea, len(self.faltas), "%s:%d: %s" % (fichero, linea, mensaje)))

    @property
    def lista(self):
        return [texto for *_, texto in sorted(self.faltas)]


def quita_escapes(texto, fichero, linea, errores):
    resultado = []
    i = 0
    while i < len(texto):
        c = texto[i]
        if c == "\\":
            siguiente = texto[i + 1] if i + 1 < len(texto) else ""
            if siguiente == "n":
                resultado.append("\n")
            elif siguiente == "t":
                resultado.append("\t")
            elif siguiente == "\\":
                resultado.append("\\")
            else:
                errores(fichero, linea, "unknown escape '\\%s' (only \\n, \\t and \\\\ exist)" % siguiente)
                return None
            i += 2
        else:
            resultado.append(c)
            i += 1
    return "".join(resultado)


def lee_campo(registro, clave, valor, fichero, num_linea, errores):
    if clave == "record":
        if not IDENTIFICADOR_C.match(valor):
            errores(fichero, num_linea, "record name '%s' is not a C identifier" % valor)
        registro.nombre = valor
    elif clave == "number":
        if not valor.isdigit() or int(valor) > 0xFFFFFFFF:
            errores(fichero, num_linea, "number '%s' is not a 32-bit decimal number" % valor)
        else:
            registro.numero = int(valor)
    elif clave == "id":
        if valor == "none":
            registro.id = None
        elif not valor.isdigit() or valor.startswith("0"):
            errores(fichero, num_linea, "id '%s' is neither a decimal number nor 'none'" % valor)
            registro.id = ""
        else:
            registro.id = valor
    elif clave == "prefix":
        if not valor.isdigit():
            errores(fichero, num_linea, "prefix '%s' is not a number" % valor)
        else:
            registro.prefijo = int(valor)


def lee_catalogo(ruta, errores):
    """Parses one data file; faults of form go to `errores`."""
    catalogo = Catalogo(ruta)
    try:
        with open(ruta, "rb") as f:
            bytes_fichero = f.read()
    except OSError as e:
        errores(ruta, 0, "cannot read the file: %s" % e.strerror)
        return catalogo
    try:
        contenido = bytes_fichero.decode("utf-8")
    except UnicodeDecodeError as e:
        linea = bytes_fichero[: e.start].count(b"\n") + 1
        errores(ruta, linea, "not valid UTF-8")
        return catalogo
    if contenido.startswith("\ufeff"):
        contenido = contenido[1:]

    registro = None
    siguiente_campo = 0  # index into CAMPOS of the field the open record expects next
    siguiente_slot = 0
    slots_fuera_de_registro = False  # reported once per record, not once per slot

    def cierra(num_linea):
        nonlocal registro, slots_fuera_de_registro
        slots_fuera_de_registro = False
        if registro is None:
            return
        if siguiente_campo < len(CAMPOS):
            errores(ruta, num_linea, "record '%s' lacks its '%s:' line" % (registro.nombre, CAMPOS[siguiente_campo]))
        elif siguiente_slot < NUM_IDIOMAS:
            errores(ruta, num_linea, "record '%s': slot %02d (%s) is missing"
                    % (registro.nombre, siguiente_slot, CODIGOS[siguiente_slot]))
        else:
            catalogo.registros.append(registro)
        registro = None

    lineas = contenido.split("\n")
    for num_linea, linea in enumerate(lineas, start=1):
        if linea.endswith("\r"):
            linea = linea[:-1]
        if linea.startswith("#"):
            continue
        if linea.strip() == "":
            cierra(num_linea)
            continue
        slot = LINEA_SLOT.match(linea)
        if slot is not None:
            if registro is None or siguiente_campo < len(CAMPOS):
                if not slots_fuera_de_registro:
                    errores(ruta, num_linea, "slot line outside a record, or before its record/number/id/prefix lines")
                slots_fuera_de_registro = True
                continue
            indice, codigo, texto = int(slot.group(1)), slot.group(2), slot.group(3) or ""
            if indice >= NUM_IDIOMAS:
                errores(ruta, num_linea, "slot %02d does not exist (slots are 00 to 40)" % indice)
                continue
            if indice < siguiente_slot:
                errores(ruta, num_linea, "record '%s': slot %02d appears twice (first at line %d)"
                        % (registro.nombre, indice, registro.lineas_slot[indice] or 0))
                continue
            if indice > siguiente_slot:
                errores(ruta, num_linea, "record '%s': slot %02d (%s) is missing"
                        % (registro.nombre, siguiente_slot, CODIGOS[siguiente_slot]))
            if codigo != CODIGOS[indice]:
                errores(ruta, num_linea, "slot %02d has code '%s', expected '%s'" % (indice, codigo, CODIGOS[indice]))
            registro.textos[indice] = quita_escapes(texto, ruta, num_linea, errores)
            registro.lineas_slot[indice] = num_linea
            siguiente_slot = indice + 1
            continue
        campo = LINEA_CAMPO.match(linea)
        if campo is None:
            errores(ruta, num_linea, "unreadable line: %r" % linea)
            continue
        clave, valor = campo.group(1), (campo.group(2) or "").strip()
        if clave == "catalogue":
            if catalogo.nombre is not None or registro is not None or catalogo.registros:
                errores(ruta, num_linea, "'catalogue:' must be given once, before the first record")
            else:
                catalogo.nombre = valor
                catalogo.linea_nombre = num_linea
            continue
        if clave not in CAMPOS:
            errores(ruta, num_linea, "unknown field '%s:'" % clave)
            continue
        if clave == "record":
            if registro is not None:
                errores(ruta, num_linea, "a record starts before the previous one ended with a blank line")
                cierra(num_linea)
            registro = Registro(ruta, num_linea)
            siguiente_campo, siguiente_slot = 0, 0
        if registro is None:
            errores(ruta, num_linea, "'%s:' outside a record (a record starts with 'record:')" % clave)
            continue
        esperado = CAMPOS[siguiente_campo] if siguiente_campo < len(CAMPOS) else "a slot line"
        if siguiente_campo >= len(CAMPOS) or clave != CAMPOS[siguiente_campo]:
            errores(ruta, num_linea, "'%s:' found where %s was expected" % (clave, esperado))
            continue
        lee_campo(registro, clave, valor, ruta, num_linea, errores)
        siguiente_campo += 1
    cierra(len(lineas))

    if catalogo.nombre is None:
        errores(ruta, 1, "the file has no 'catalogue:' line")
    elif os.path.basename(ruta) != catalogo.nombre + ".txt":
        errores(ruta, catalogo.linea_nombre, "the file of catalogue \"%s\" must be named %s.txt"
                % (catalogo.nombre, catalogo.nombre))
    elif not catalogo.nombre.endswith(".msg") or not IDENTIFICADOR_C.match(catalogo.nombre[:-4]):
        errores(ruta, catalogo.linea_nombre, "catalogue name \"%s\" is not <name>.msg" % catalogo.nombre)
    return catalogo


def directivas(texto):
    return [d for d in DIRECTIVA.findall(texto) if d != "%%"]


def comprueba_registro(r, errores):
    """The prefix, the filling rule and the format directives of one complete record."""
    if r.nombre is None or r.numero is None or r.prefijo is None or r.id == "":
        return  # already reported
    if r.id is None:
        if r.prefijo != 0:
            errores(r.fichero, r.linea, "record '%s' has id none, so its prefix must be 0, not %d"
                    % (r.nombre, r.prefijo))
    elif r.prefijo != len(r.id) + 2:
        errores(r.fichero, r.linea, "record '%s': prefix %d disagrees with id %s (\"<%s>\" is %d characters)"
                % (r.nombre, r.prefijo, r.id, r.id, len(r.id) + 2))
    if any(t is None for t in r.textos):
        return  # a bad escape, already reported
    for i, texto in enumerate(r.textos):
        if texto == "":
            errores(r.fichero, r.lineas_slot[i], "record '%s': slot %02d (%s) is empty" % (r.nombre, i, CODIGOS[i]))
    espanol, ingles = r.textos[ESPANOL], r.textos[INGLES]
    for i in IGUAL_A_ESPANOL:
        if r.textos[i] != espanol:
            errores(r.fichero, r.lineas_slot[i], "record '%s': slot %02d must hold the Spanish text of slot 00"
                    % (r.nombre, i))
    for i in IGUAL_A_INGLES:
        if r.textos[i] != ingles:
            errores(r.fichero, r.lineas_slot[i], "record '%s': slot %02d must hold the English text of slot 08"
                    % (r.nombre, i))
    if r.textos[AMERICANO] != r.textos[AMERICANO_BIS]:
        errores(r.fichero, r.lineas_slot[AMERICANO_BIS], "record '%s': slots 06 and 24 must hold the same text"
                % r.nombre)
    if r.id is None:
        for i, texto in enumerate(r.textos):
            if texto != espanol:
                errores(r.fichero, r.lineas_slot[i], "record '%s' has no prefix, so slot %02d must hold the "
                        "Spanish text of slot 00 like every slot" % (r.nombre, i))
    base = directivas(espanol)
    for i, texto in enumerate(r.textos):
        propias = directivas(texto)
        if propias != base:
            errores(r.fichero, r.lineas_slot[i], "record '%s': slot %02d has the format directives %s, slot 00 has %s"
                    % (r.nombre, i, propias or "none", base or "none"))


def comprueba_id_compartido(r, por_id, errores):
    """Records of one id are one translated text: every slot of a later one must equal the first's."""
    if not r.id or any(t is None for t in r.textos):
        return
    primero = por_id.setdefault(r.id, r)
    if primero is r:
        return
    for i, (suyo, propio) in enumerate(zip(primero.textos, r.textos)):
        if suyo != propio:
            errores(r.fichero, r.lineas_slot[i], "record '%s' shares id %s with record '%s' (%s:%d), but its slot %02d "
                    "(%s) says %r where that one says %r" % (r.nombre, r.id, primero.nombre, primero.fichero,
                                                             primero.lineas_slot[i], i, CODIGOS[i], propio, suyo))


def comprueba(rutas):
    """Reads and checks every file; returns the catalogues and the list of faults."""
    errores = Errores()
    catalogos = [lee_catalogo(ruta, errores) for ruta in rutas]
    nombres = {}
    por_id = {}
    catalogos_vistos = {}
    for c in catalogos:
        if c.nombre is not None:
            if c.nombre in catalogos_vistos:
                errores(c.ruta, c.linea_nombre, "catalogue \"%s\" is also given by %s" % (c.nombre, catalogos_vistos[c.nombre]))
            catalogos_vistos.setdefault(c.nombre, c.ruta)
        numeros = {}
        for r in c.registros:
            comprueba_registro(r, errores)
            if r.nombre in nombres:
                otro = nombres[r.nombre]
                errores(r.fichero, r.linea, "record '%s' is also defined at %s:%d" % (r.nombre, otro.fichero, otro.linea))
            else:
                nombres[r.nombre] = r
            comprueba_id_compartido(r, por_id, errores)
            if r.numero is not None:
                if r.numero in numeros:
                    errores(r.fichero, r.linea, "number %d is also used by record '%s' of this catalogue"
                            % (r.numero, numeros[r.numero].nombre))
                else:
                    numeros[r.numero] = r
        if c.nombre is not None and not c.registros and not errores.lista:
            errores(c.ruta, 1, "the catalogue has no record")
    return catalogos, errores.lista


# --- Generation ---------------------------------------------------------------------------

def literal_u(texto):
    """A u"..." literal of `texto`: ASCII as is, everything else escaped."""
    partes = []
    for c in texto:
        n = ord(c)
        if c == "\\":
            partes.append("\\\\")
        elif c == '"':
            partes.append('\\"')
        elif c == "\n":
            partes.append("\\n")
        elif c == "\t":
            partes.append("\\t")
        elif 0x20 <= n < 0x7F:
            partes.append(c)
        elif n < 0xA0:
            # No universal character name is allowed here; a hex escape ends the literal part.
            partes.append('\\x%04X" u"' % n)
        elif n <= 0xFFFF:
            partes.append("\\u%04X" % n)
        else:
            partes.append("\\U%08X" % n)
    return 'u"' + "".join(partes) + '"'


def texto_guardado(r, i):
    return ("<%s>" % r.id if r.id is not None else "") + r.textos[i]


def nombre_base(catalogo):
    return catalogo.nombre[: -len(".msg")]


RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def relativa(ruta):
    """The path from the project's root, so that generated files name no build machine."""
    return os.path.relpath(os.path.abspath(ruta), RAIZ).replace(os.sep, "/")


def cabecera_de(titulo, guarda, registros_por_catalogo):
    lineas = [
        "/* %s Generated by tools/gen_mensajes.py: do not edit. */" % titulo,
        "#ifndef %s" % guarda,
        "#define %s" % guarda,
        "",
        "#include <plataforma/mensajes.h>",
        "",
        "VO_EXTERN_C_BEGIN",
    ]
    for catalogo in registros_por_catalogo:
        lineas.append("")
        lineas.append('/* "%s" */' % catalogo.nombre)
        for r in catalogo.registros:
            lineas.append("mensaje_original_t %s(void);" % r.nombre)
    lineas += ["", "VO_EXTERN_C_END", "", "#endif", ""]
    return "\n".join(lineas)


def fuente_de(catalogo, cabecera, guardados):
    """The record functions of one catalogue. `guardados` maps each text already stored by an
    earlier file to its name there; the texts new in this file are added to it."""
    propios, ajenos, nombres = [], [], {}
    for r in catalogo.registros:
        for i in range(NUM_IDIOMAS):
            t = texto_guardado(r, i)
            if t in nombres:
                continue
            if t in guardados:
                nombres[t] = guardados[t]
                ajenos.append(t)
            else:
                nombres[t] = guardados[t] = "%s_%d" % (nombre_base(catalogo), len(propios))
                propios.append(t)
    lineas = [
        "// Records of \"%s\", generated from %s by tools/gen_mensajes.py: do not edit."
        % (catalogo.nombre, relativa(catalogo.ruta)),
        "#include <orv2_mensajes/%s>" % cabecera,
        "",
        "// Every distinct text of the library is stored once: slots and records with equal texts",
        "// point to the same string, wherever it was first stored.",
        "namespace orv2_textos_mensajes {",
        "",
    ]
    for t in propios:
        lineas.append("extern const WCHAR %s[] = %s;" % (nombres[t], literal_u(t)))
    for t in ajenos:
        lineas.append("extern const WCHAR %s[];" % nombres[t])
    lineas += ["", "}  // namespace orv2_textos_mensajes", "", "using namespace orv2_textos_mensajes;",
               "", 'extern "C" {']
    for r in catalogo.registros:
        lineas.append("")
        lineas.append("mensaje_original_t %s(void)" % r.nombre)
        lineas.append("{")
        lineas.append("    static const mensaje_original_t registro = {")
        lineas.append('        "%s", %du, %du,' % (catalogo.nombre, r.numero, r.prefijo))
        lineas.append("        {")
        for i in range(NUM_IDIOMAS):
            lineas.append("            %s,  // %02d %s" % (nombres[texto_guardado(r, i)], i, CODIGOS[i]))
        lineas.append("        },")
        lineas.append("        nullptr,")
        lineas.append("    };")
        lineas.append("    return registro;")
        lineas.append("}")
    lineas += ["", '}  // extern "C"', ""]
    return "\n".join(lineas)


def escribe(ruta, contenido):
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(contenido)


def indice_de(propios, comunes):
    """Every record with its function and its group, for tests that check all records at once."""
    lineas = [
        "// Index of every message record, generated by tools/gen_mensajes.py: do not edit.",
        "// Built into tests only.",
        "#include <orv2_mensajes/indice.h>",
        "",
        "#include <orv2_mensajes/msgcomp.h>",
    ]
    for c in propios:
        lineas.append("#include <orv2_mensajes/%s.h>" % nombre_base(c))
    lineas += ["", "const orv2_entrada_mensaje_t orv2_indice_mensajes[] = {"]
    for comun, grupo in ((1, comunes), (0, propios)):
        for c in grupo:
            for r in c.registros:
                lineas.append('    {"%s", %s, %d},' % (r.nombre, r.nombre, comun))
    lineas += ["};", "", "const ULONG orv2_num_indice_mensajes ="
               " sizeof(orv2_indice_mensajes) / sizeof(orv2_indice_mensajes[0]);", ""]
    return "\n".join(lineas)


CABECERA_INDICE = """/* Index of every message record. Generated by tools/gen_mensajes.py: do not edit. */
#ifndef ORV2_MENSAJES_INDICE_H
#define ORV2_MENSAJES_INDICE_H

#include <plataforma/mensajes.h>

VO_EXTERN_C_BEGIN

typedef struct orv2_entrada_mensaje_t {
    const char *nombre;             /* the record function's name */
    mensajes_FPtr_original funcion;
    VOBOOL comun;                   /* CIERTO for a record of a sibling catalogue */
} orv2_entrada_mensaje_t;

extern const orv2_entrada_mensaje_t orv2_indice_mensajes[];
extern const ULONG orv2_num_indice_mensajes;

VO_EXTERN_C_END

#endif
"""


def genera(salida, propios, comunes):
    destino = os.path.join(salida, "orv2_mensajes")
    os.makedirs(destino, exist_ok=True)
    guardados = {}
    escribe(os.path.join(destino, "msgcomp.h"),
            cabecera_de("The shared records of the sibling catalogues.", "ORV2_MENSAJES_MSGCOMP_H", comunes))
    for c in comunes:
        escribe(os.path.join(destino, nombre_base(c) + ".cpp"), fuente_de(c, "msgcomp.h", guardados))
    for c in propios:
        base = nombre_base(c)
        escribe(os.path.join(destino, base + ".h"),
                cabecera_de('Records of "%s".' % c.nombre, "ORV2_MENSAJES_%s_H" % base.upper(), [c]))
        escribe(os.path.join(destino, base + ".cpp"), fuente_de(c, base + ".h", guardados))
    escribe(os.path.join(destino, "indice.h"), CABECERA_INDICE)
    escribe(os.path.join(destino, "indice.cpp"), indice_de(propios, comunes))


def main(argumentos):
    analizador = argparse.ArgumentParser(description="Checks message data files and writes their record functions.")
    modo = analizador.add_mutually_exclusive_group(required=True)
    modo.add_argument("--check", action="store_true", help="only validate the files")
    modo.add_argument("--salida", metavar="DIR", help="write the generated sources into DIR/orv2_mensajes/")
    analizador.add_argument("--comun", metavar="FILE", action="append", default=[],
                            help="a data file of a shared (sibling) catalogue")
    analizador.add_argument("ficheros", metavar="FILE", nargs="*", help="data files of own catalogues")
    opciones = analizador.parse_args(argumentos)

    rutas = opciones.comun + opciones.ficheros
    if not rutas:
        analizador.error("no data file given")
    catalogos, errores = comprueba(rutas)
    for error in errores:
        print(error, file=sys.stderr)
    if errores:
        print("gen_mensajes: %d fault(s) found; nothing generated" % len(errores), file=sys.stderr)
        return 1
    num_registros = sum(len(c.registros) for c in catalogos)
    if opciones.check:
        print("gen_mensajes: %d file(s), %d record(s): sound" % (len(catalogos), num_registros))
        return 0
    comunes = catalogos[: len(opciones.comun)]
    propios = catalogos[len(opciones.comun):]
    genera(opciones.salida, propios, comunes)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
