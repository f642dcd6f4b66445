"""What every embedded image of the library shows, and the file it is written to.

Each entry: the folder that owns it, its load name, the prefix of its functions (the kind
function is img<prefix>_<name> unless given), the file kind and exact byte size, and its
picture as shapes (dibujo.py). Icons are drawn on a 16 x 16 design grid and scaled to every
size the file holds; figures are drawn in their own pixels. To redraw an image, change its
shapes here and run tools/gen_imagenes.py.
"""

from .piezas import (BORDE, caja, camara, candado, carpeta, cruz, cubo, dos_hojas, eje, elipse,
                     flecha, flecha_curva, hoja, lampara, lapiz, lupa, objeto, portapapeles, punta,
                     raton, renglones, tabla, tecla, teclas_flecha, tick, tijeras)

IMAGENES = []


def ico(carpeta_, nombre, prefijo, num_bytes, formas, funcion=None, diseno=(16, 16)):
    IMAGENES.append(dict(carpeta=carpeta_, nombre=nombre, prefijo=prefijo, tipo="ico",
                         bytes=num_bytes, formas=formas, funcion=funcion, diseno=diseno))


def bmp(carpeta_, nombre, prefijo, num_bytes, ancho, alto, bits, formas):
    IMAGENES.append(dict(carpeta=carpeta_, nombre=nombre, prefijo=prefijo, tipo="bmp",
                         bytes=num_bytes, ancho=ancho, alto=alto, bits=bits, formas=formas,
                         funcion=None, diseno=(ancho, alto)))


def jpg(carpeta_, nombre, prefijo, num_bytes, ancho, alto, formas):
    IMAGENES.append(dict(carpeta=carpeta_, nombre=nombre, prefijo=prefijo, tipo="jpeg",
                         bytes=num_bytes, ancho=ancho, alto=alto, formas=formas,
                         funcion=None, diseno=(ancho, alto)))


# --- Shared icons -----------------------------------------------------------------------
C = "resources"


def comp(nombre, num_bytes, formas):
    ico(C, nombre, "comp", num_bytes, formas)


def flecha_sale(color="verde"):
    return flecha(7, 11, 15, 5, 1.6, color, 4)


def flecha_entra(color="azul"):
    return flecha(15, 3, 8, 9, 1.6, color, 4)


comp("abrir", 33310, carpeta(1, 2, 15, 14, abierta=True))
comp("borrar", 4598, [("poli", [(2, 11), (8, 4), (14, 8), (9, 14), (5, 14)], (255, 150, 170, 255)),
                      ("poli", [(2, 11), (5, 8), (10, 12), (8, 14), (5, 14)], "azul_claro"),
                      ("linea", 2, 11, 8, 4, 0.8, BORDE), ("linea", 8, 4, 14, 8, 0.8, BORDE),
                      ("linea", 14, 8, 9, 14, 0.8, BORDE), ("linea", 9, 14, 5, 14, 0.8, BORDE),
                      ("linea", 5, 14, 2, 11, 0.8, BORDE), ("linea", 1, 15, 15, 15, 0.8, "gris")])
comp("buscar", 318, [("disco", 4.5, 10, 3.5, "negro"), ("disco", 11.5, 10, 3.5, "negro"),
                     ("disco", 4.5, 10, 2, "celeste"), ("disco", 11.5, 10, 2, "celeste"),
                     ("rect", 3, 3, 6, 8, "negro"), ("rect", 10, 3, 13, 8, "negro"),
                     ("rect", 6, 6, 10, 9, "gris_oscuro")])
comp("cancel", 318, cruz(4, 4, 12, 12, 2.2, "rojo"))
comp("checkoff", 1150, caja(2.5, 2.5, 13.5, 13.5, "blanco", BORDE))
comp("checkon", 1150, caja(2.5, 2.5, 13.5, 13.5, "blanco", BORDE) + tick(4.5, 5, 11.5, 11, 1.6, "verde_oscuro"))
comp("copiar", 4598, dos_hojas())
comp("editar", 5174, hoja(2, 1, 11, 15) + renglones(3.5, 6, 9, 13) + lapiz(7, 13, 15, 4))
comp("error", 34494, [("disco", 8, 8, 7.5, "rojo")] + cruz(5, 5, 11, 11, 1.8, "blanco"))
comp("filtro", 5430, [("poli", [(1, 2), (15, 2), (9.5, 8.5), (9.5, 14), (6.5, 12.5), (6.5, 8.5)], "azul_claro"),
                      ("linea", 1, 2, 15, 2, 1, BORDE), ("linea", 15, 2, 9.5, 8.5, 1, BORDE),
                      ("linea", 9.5, 8.5, 9.5, 14, 1, BORDE), ("linea", 9.5, 14, 6.5, 12.5, 1, BORDE),
                      ("linea", 6.5, 12.5, 6.5, 8.5, 1, BORDE), ("linea", 6.5, 8.5, 1, 2, 1, BORDE)])
comp("guardar", 33310, caja(1.5, 1.5, 14.5, 14.5, "azul_marino", "negro") + [("rect", 4, 1.5, 12, 6, "gris_claro"),
                                                                              ("rect", 9, 2.5, 11, 5, "azul_marino"),
                                                                              ("rect", 3.5, 9, 12.5, 14.5, "blanco")]
     + renglones(5, 11, 11, 13, color="gris"))
comp("imprimir", 33310, hoja(4, 1, 12, 7) + caja(1, 6.5, 15, 12, "gris_claro", BORDE)
     + [("rect", 4, 10, 12, 15, "blanco"), ("marco", 4, 10, 12, 15, 0.8, BORDE), ("disco", 13, 8.5, 0.8, "verde")])
comp("insertar", 318, renglones(2, 3, 14, 13, paso=3.3, color="azul_marino") + flecha(1, 8, 7, 8, 1.4, "rojo", 3.5))
comp("led_apagado", 1406, lampara("gris"))
comp("led_rojo", 1406, lampara("rojo"))
comp("led_verde", 1406, lampara("verde_claro"))
comp("lst_borrar", 1150, cruz(9, 9, 15, 15, 1.6, "rojo"))
comp("lst_copiar", 1406, caja(8, 8, 12.5, 12.5, "blanco", BORDE, 0.8) + caja(10.5, 10.5, 15, 15, "blanco", BORDE, 0.8))
comp("lst_editar", 1150, lapiz(8.5, 15, 15, 8.5))
comp("lst_exportar", 33310, carpeta(1, 3, 12, 14) + flecha_sale())
comp("lst_importar", 33310, carpeta(1, 3, 12, 14) + flecha_entra())
comp("lst_mas", 1406, [("rect", 11, 8, 13, 15, "verde_oscuro"), ("rect", 8.5, 10.5, 15.5, 12.5, "verde_oscuro")])
comp("mas", 318, hoja(2, 1, 12, 15) + [("rect", 10, 7, 12.5, 15.5, "verde_oscuro"), ("rect", 7.5, 10, 15.5, 12.5, "verde_oscuro")])
comp("ok", 318, tick(2.5, 4, 13.5, 12.5, 2.2, "verde_oscuro"))
comp("protegido", 1406, candado(3, 1.5, 13, 14.5))
comp("radiooff", 1150, [("disco", 8, 8, 6, "blanco"), ("anillo", 8, 8, 6, 1, BORDE)])
comp("radioon", 1150, [("disco", 8, 8, 6, "blanco"), ("anillo", 8, 8, 6, 1, BORDE), ("disco", 8, 8, 3, "negro")])
comp("redo", 33310, flecha_curva(8, 9, 5, 200, 340, 1.8, "azul", 4.5))
comp("salir", 33310, caja(3, 1, 11, 15, "marron", "negro") + [("disco", 9.5, 8, 0.8, "amarillo")] + flecha(8, 8, 15.5, 8, 1.6, "verde", 4))
comp("undo", 33310, flecha_curva(8, 9, 5, 340, 200, 1.8, "azul", 4.5))
comp("vacio", 1078, [])
comp("warning", 34494, [("poli", [(8, 0.8), (15.5, 14.8), (0.5, 14.8)], "negro"), ("poli", [(8, 2.6), (14, 14), (2, 14)], "amarillo"),
                        ("rect", 7.1, 5.5, 8.9, 10.5, "negro"), ("rect", 7.1, 11.5, 8.9, 13.2, "negro")])
comp("zoom", 5430, [("discontinuo", 1, 1, 15, 15, 0.8, "gris_oscuro", 1.5)] + lupa(7, 7, 3.5))

# --- Subsystem 1 ------------------------------------------------------------------------
S = "dialogs/pnsecpan"
ico(S, "1", "secpan", 894, [("disco", 8, 8, 5.5, "gris_claro"), ("anillo", 8, 8, 5.5, 1, "gris")])
ico(S, "2", "secpan", 1406, [("disco", 8, 8, 6.5, "azul")] + punta(12, 8, 1, 0, 5, "blanco"))
ico(S, "ok", "secpan", 1406, [("disco", 8, 8, 6.5, "verde")] + tick(4.5, 5, 11.5, 11, 1.6, "blanco"))
ico(S, "vacio", "secpan", 894, [("anillo", 8, 8, 5.5, 1, "gris")])

ico("dialogs/pnvisdoc", "lupa", "visdoc", 34494, lupa(6.5, 6.5, 5))
ico("dialogs/dlgdesob", "desob", "desob", 33310, hoja(2, 1, 14, 15) + [("poli", [(4, 9), (8, 5), (12, 9)], "rojo"),
                                                                          ("rect", 5, 9, 11, 13, "crema"), ("rect", 7.3, 10.5, 8.7, 13, "marron")])
ico("dialogs/bc3txt", "1", "bc3txt", 4566,
    [("fondo", "blanco"), ("poli", [(3, 27), (27, 27), (15, 3)], "rojo"), ("poli", [(9, 27), (27, 27), (18, 9)], "azul_marino"),
     ("texto", 32, 8, "FIEBDC", 14, "azul_marino"), ("linea", 32, 25, 97, 25, 1.5, "rojo")], diseno=(100, 30))

# The 3D-view help: two icons, then the figures.
A = "dialogs/ayuda3d"
ico(A, "v_completa", "ayuda3d", 318, caja(3.5, 3.5, 12.5, 12.5, "blanco", "azul_marino")
    + flecha(5, 5, 1, 1, 1, "negro", 3) + flecha(11, 5, 15, 1, 1, "negro", 3)
    + flecha(5, 11, 1, 15, 1, "negro", 3) + flecha(11, 11, 15, 15, 1, "negro", 3))
ico(A, "mano", "ayuda3d", 318, [("rect", 3, 7, 13, 13, "crema"), ("rect", 4, 2.5, 6, 8, "crema"), ("rect", 6.5, 1.5, 8.5, 8, "crema"),
                                ("rect", 9, 2, 11, 8, "crema"), ("rect", 11.5, 3.5, 13.5, 8, "crema"), ("poli", [(1, 7), (3, 7), (5, 11), (3, 11)], "crema"),
                                ("marco", 3, 7, 13, 13, 0.8, "negro"), ("linea", 6, 3, 6, 7, 0.6, "negro"),
                                ("linea", 8.5, 2, 8.5, 7, 0.6, "negro"), ("linea", 11, 2.5, 11, 7, 0.6, "negro")])


def boton_modo(isometrico):
    formas = [("fondo", "gris_claro"), ("marco", 0.5, 0.5, 16.5, 16.5, 1, "gris_oscuro")]
    if isometrico:
        return formas + cubo(3.5, 7, 7, alambre=True, borde="negro")
    return formas + [("poli", [(2, 14), (15, 14), (11, 4), (6, 4)], "azul_claro"), ("marco", 2, 14, 15, 14, 0.8, "negro"),
                     ("linea", 2, 14, 6, 4, 0.8, "negro"), ("linea", 15, 14, 11, 4, 0.8, "negro"), ("linea", 6, 4, 11, 4, 0.8, "negro")]


bmp(A, "1", "ayuda3d", 938, 17, 17, 24, boton_modo(False))
bmp(A, "2", "ayuda3d", 938, 17, 17, 24, boton_modo(True))


def escena_distancias():
    return [("fondo", "blanco"), ("linea", 10, 230, 343, 230, 2, "gris")] + camara(20, 140, 50) \
        + objeto(270, 120, 60, "1") + objeto(140, 150, 45, "2") \
        + flecha(90, 250, 265, 250, 2, "negro", 8) + [("texto", 170, 254, "D", 12, "negro")] \
        + flecha(90, 215, 138, 215, 2, "negro", 8) + [("texto", 108, 198, "d", 12, "negro")]


def proyeccion(perspectiva, ancho, alto):
    formas = [("fondo", "blanco"), ("marco", 4, 4, ancho - 4, alto - 4, 3, "gris_oscuro")]
    if perspectiva:
        return formas + objeto(ancho * 0.18, alto * 0.22, ancho * 0.25, "1") + objeto(ancho * 0.45, alto * 0.5, ancho * 0.38, "2")
    return formas + objeto(ancho * 0.15, alto * 0.2, ancho * 0.33, "1") + objeto(ancho * 0.45, alto * 0.55, ancho * 0.33, "2")


jpg(A, "3", "ayuda3d", 28290, 353, 266, escena_distancias())
jpg(A, "4", "ayuda3d", 20963, 191, 264, proyeccion(False, 191, 264))
jpg(A, "5", "ayuda3d", 19178, 194, 263, proyeccion(True, 194, 263))
jpg(A, "7", "ayuda3d", 45645, 412, 315, [("fondo", "blanco")] + camara(30, 170, 70) + objeto(230, 90, 130)
    + [("discontinuo", 255, 115, 330, 190, 3, "rojo", 10)] + eje(125, 190, 255, 150, 2, "gris") + eje(125, 190, 330, 190, 2, "gris"))


def giro_vertical(ancho, alto):
    formas = [("fondo", "blanco")] + camara(ancho * 0.05, alto * 0.45, ancho * 0.1)
    for k, (fx, fy) in enumerate(((0.35, 0.15), (0.55, 0.35), (0.75, 0.15))):
        formas += objeto(ancho * fx, alto * fy, ancho * 0.12, str(k + 1))
    return formas + eje(ancho * 0.1, alto * 0.05, ancho * 0.1, alto * 0.95, 3) \
        + flecha_curva(ancho * 0.55, alto * 0.6, ancho * 0.25, 160, 20, 4, "azul", 18)


def acercamiento(acerca, ancho, alto):
    formas = [("fondo", "blanco")] + eje(ancho * 0.05, alto * 0.55, ancho * 0.95, alto * 0.55, 2, "gris")
    formas += camara(ancho * (0.3 if acerca else 0.08), alto * 0.42, ancho * 0.12)
    formas += objeto(ancho * 0.7, alto * 0.35, ancho * 0.18)
    if acerca:
        return formas + flecha(ancho * 0.25, alto * 0.85, ancho * 0.6, alto * 0.85, 4, "azul", 18)
    return formas + flecha(ancho * 0.6, alto * 0.85, ancho * 0.1, alto * 0.85, 4, "azul", 18)


jpg(A, "8", "ayuda3d", 91071, 714, 431, giro_vertical(714, 431))
jpg(A, "9", "ayuda3d", 71578, 676, 438, acercamiento(True, 676, 438))
jpg(A, "a", "ayuda3d", 67251, 588, 437, acercamiento(False, 588, 437))


def flechas(marcada):
    return [("fondo", "blanco")] + teclas_flecha(10, 2, 21, marcada)


def ctrl_flechas(marcada):
    return [("fondo", "blanco")] + tecla(2, 14, 36, 21, "Ctrl", 9) + [("texto", 41, 20, "+", 9, "negro")] \
        + teclas_flecha(55, 2, 21, marcada)


for nombre, tecla_marcada in (("b", "arriba"), ("d", "abajo"), ("e", "izquierda"), ("f", "derecha")):
    bmp(A, nombre, "ayuda3d", 1786, 82, 49, 8, flechas(tecla_marcada))


def giro_camara(sentido, ancho, alto):
    """The camera turning on itself before the object: arriba, abajo, izquierda, derecha."""
    formas = [("fondo", "blanco")] + objeto(ancho * 0.62, alto * 0.3, ancho * 0.22)
    formas += camara(ancho * 0.12, alto * 0.4, ancho * 0.14)
    cx, cy, r = ancho * 0.2, alto * 0.45, ancho * 0.15
    arcos = {"arriba": (60, -60), "abajo": (-60, 60), "izquierda": (120, 240), "derecha": (240, 120)}
    a0, a1 = arcos[sentido]
    return formas + flecha_curva(cx, cy, r, a0, a1, 4, "azul", 16)


bmp(A, "g", "ayuda3d", 2018, 127, 49, 8, ctrl_flechas("arriba"))
jpg(A, "m", "ayuda3d", 65898, 487, 443, giro_camara("arriba", 487, 443))
bmp(A, "j", "ayuda3d", 2018, 127, 49, 8, ctrl_flechas("abajo"))
jpg(A, "k", "ayuda3d", 79630, 613, 408, giro_camara("abajo", 613, 408))
bmp(A, "l", "ayuda3d", 2018, 127, 49, 8, ctrl_flechas("izquierda"))
jpg(A, "i", "ayuda3d", 70504, 585, 418, giro_camara("izquierda", 585, 418))
bmp(A, "n", "ayuda3d", 2018, 127, 49, 8, ctrl_flechas("derecha"))
jpg(A, "o", "ayuda3d", 81354, 606, 437, giro_camara("derecha", 606, 437))

jpg(A, "q", "ayuda3d", 27583, 211, 401, [("fondo", "blanco")] + objeto(50, 150, 100)
    + eje(105, 20, 105, 380, 3) + flecha_curva(105, 330, 70, 200, 340, 4, "azul", 16))
bmp(A, "r", "ayuda3d", 4962, 160, 54, 8, [("fondo", "blanco")] + raton(80, 27, 14, 22, "izquierdo")
    + flecha(60, 27, 8, 27, 3, "azul", 10) + flecha(100, 27, 152, 27, 3, "azul", 10))
jpg(A, "t", "ayuda3d", 79050, 803, 356, [("fondo", "blanco")] + objeto(330, 120, 130)
    + eje(40, 185, 760, 185, 3) + flecha_curva(700, 185, 60, 110, 250, 4, "azul", 16))
bmp(A, "s", "ayuda3d", 3814, 47, 204, 8, [("fondo", "blanco")] + raton(23, 102, 14, 22, "izquierdo")
    + flecha(23, 75, 23, 8, 3, "azul", 10) + flecha(23, 129, 23, 196, 3, "azul", 10))
bmp(A, "u", "ayuda3d", 1918, 50, 50, 8, [("fondo", "blanco")] + raton(25, 30, 13, 18, None, "rojo")
    + flecha(25, 12, 25, 1, 2, "azul", 6))
bmp(A, "v", "ayuda3d", 1922, 50, 50, 8, [("fondo", "blanco")] + raton(25, 22, 13, 18, None, "rojo")
    + flecha(25, 40, 25, 49, 2, "azul", 6))
jpg(A, "w", "ayuda3d", 14234, 157, 211, [("fondo", "blanco")] + raton(78, 120, 30, 45, None, "rojo")
    + flecha(78, 62, 78, 10, 3, "azul", 12) + flecha(78, 172, 78, 205, 3, "azul", 12)
    + flecha(44, 120, 6, 120, 3, "azul", 12) + flecha(112, 120, 150, 120, 3, "azul", 12))

# --- Subsystem 2 ------------------------------------------------------------------------
T = "table/pntabla"
ico(T, "editabla", "tabla", 1406, tabla(1, 1, 13, 12) + lapiz(8, 15, 15, 8))
ico(T, "editar", "tabla", 1406, caja(1, 5, 15, 11, "blanco") + lapiz(4, 14, 13, 2))
ico(T, "exportar", "tabla", 1406, tabla(1, 2, 11, 14, 2, 2) + flecha(8, 8, 15.5, 8, 1.5, "verde", 4))
ico(T, "importar", "tabla", 1406, tabla(5, 2, 15, 14, 2, 2) + flecha(0.5, 8, 8, 8, 1.5, "azul", 4))
ico(T, "listado", "tabla", 1406, hoja(2, 1, 14, 15) + renglones(4, 4, 11, 13, color="azul_marino"))
ico(T, "pendcalc", "tabla", 1406, [("poli", [(3, 1.5), (13, 1.5), (8, 8)], "amarillo"), ("poli", [(8, 8), (13, 14.5), (3, 14.5)], "naranja"),
                                  ("linea", 3, 1.5, 13, 1.5, 1, BORDE), ("linea", 3, 14.5, 13, 14.5, 1, BORDE),
                                  ("linea", 3, 1.5, 13, 14.5, 1, BORDE), ("linea", 13, 1.5, 3, 14.5, 1, BORDE)])
ico(T, "rev_no", "tabla", 1406, [("disco", 8, 8, 6.5, "gris_claro"), ("anillo", 8, 8, 6.5, 1, "gris"), ("rect", 5, 7.2, 11, 8.8, "gris")])
ico(T, "rev_si", "tabla", 1406, [("disco", 8, 8, 6.5, "verde"), ("anillo", 8, 8, 6.5, 1, "verde_oscuro")] + tick(4.5, 5, 11.5, 11, 1.6, "blanco"))
ico(T, "seltabla", "tabla", 1406, tabla(1, 1, 15, 15) + [("rect", 1.5, 7.8, 14.5, 11, "azul"), ("marco", 1, 1, 15, 15, 1, BORDE)])

_TECLADO = {"7": (0, 0), "8": (1, 0), "9": (2, 0), "4": (0, 1), "5": (1, 1), "6": (2, 1), "1": (0, 2), "2": (1, 2), "3": (2, 2)}
for nombre, (col, fila) in sorted(_TECLADO.items()):
    x, y = 2.5 + col * 4, 2.5 + fila * 4
    ico("table/pnalin", nombre, "alin", 1406, caja(1, 1, 15, 15, "blanco", "gris_claro") + caja(x, y, x + 3, y + 3, "azul_claro", "azul_marino", 0.9))

# --- Subsystem 3 ------------------------------------------------------------------------
L = "lists/pnlista"


def texto_2d3d(texto, activo):
    fondo = "azul" if activo else "gris_claro"
    letra = "blanco" if activo else "gris"
    return caja(0.5, 2, 15.5, 14, fondo, "gris_oscuro") + [("texto", 2, 4.5, texto, 7, letra)]


ico(L, "2doff", "pnlista", 33310, texto_2d3d("2D", False))
ico(L, "2don", "pnlista", 33310, texto_2d3d("2D", True))
ico(L, "3doff", "pnlista", 33310, texto_2d3d("3D", False))
ico(L, "3don", "pnlista", 33310, texto_2d3d("3D", True))
ico(L, "3dalamb", "pnlista", 42686, cubo(2, 5.5, 8.5, alambre=True, borde="azul_marino"))
ico(L, "3dsolid", "pnlista", 41565, cubo(2, 5.5, 8.5))
ico(L, "3dtrans", "pnlista", 43815, cubo(2, 5.5, 8.5, (150, 200, 255, 120), (200, 240, 255, 120), (80, 120, 255, 120)))
ico(L, "candad0", "pnlista", 1150, candado(3, 1.5, 13, 14.5, abierto=True))
ico(L, "candad1", "pnlista", 1150, candado(3, 1.5, 13, 14.5))
ico(L, "candca0", "pnlista", 39997, [("disco", 8, 8, 7.5, "verde_claro")] + candado(4, 2.5, 12, 13.5, "blanco"))
ico(L, "candca1", "pnlista", 41314, [("disco", 8, 8, 7.5, "gris_claro")] + candado(4, 2.5, 12, 13.5, "blanco", abierto=True))
ico(L, "expanno", "pnlista", 1406, caja(3.5, 3.5, 12.5, 12.5, "blanco", "gris") + [("rect", 5.5, 7.3, 10.5, 8.7, "negro"), ("rect", 7.3, 5.5, 8.7, 10.5, "negro")])
ico(L, "expansi", "pnlista", 1406, caja(3.5, 3.5, 12.5, 12.5, "blanco", "gris") + [("rect", 5.5, 7.3, 10.5, 8.7, "negro")])
ico(L, "intoff", "pnlista", 1150, [("disco", 5, 8, 4, "gris_claro"), ("disco", 11, 8, 4, "gris_claro"), ("rect", 5, 4, 11, 12, "gris_claro"),
                                   ("disco", 5, 8, 3, "blanco"), ("anillo", 5, 8, 3, 0.6, "gris")])
ico(L, "inton", "pnlista", 1150, [("disco", 5, 8, 4, "verde"), ("disco", 11, 8, 4, "verde"), ("rect", 5, 4, 11, 12, "verde"),
                                  ("disco", 11, 8, 3, "blanco")])
ojo = elipse(8, 8, 7.5, 4.5, "blanco") + [("disco", 8, 8, 3, "azul"), ("disco", 8, 8, 1.3, "negro")]
ico(L, "ojo0", "pnlista", 49936, ojo + [("linea", 2, 14, 14, 2, 1.4, "rojo")])
ico(L, "ojo1", "pnlista", 48645, ojo)
ico(L, "simbloq", "pnlista", 1406, candado(8.5, 7.5, 15.5, 15.5))

for nombre, formas in (("1", [("disco", 8, 8, 6.5, "gris"), ("rect", 4.5, 7, 11.5, 9, "blanco")]),
                       ("2", [("disco", 8, 8, 6.5, "rojo")] + cruz(5.5, 5.5, 10.5, 10.5, 1.6, "blanco")),
                       ("3", [("disco", 8, 8, 6.5, "verde")] + tick(4.5, 5, 11.5, 11, 1.6, "blanco"))):
    ico("lists/pnselcum", nombre, "selcum", 318, formas)

# --- Subsystem 4 ------------------------------------------------------------------------
E = "editors/pneditor"
ico(E, "1", "editor", 318, tijeras())
ico(E, "2", "editor", 318, dos_hojas())
ico(E, "3", "editor", 318, portapapeles())
ico(E, "5", "editor", 318, [("texto", 0.5, 0.5, "A", 7, "azul_marino"), ("texto", 10, 8.5, "B", 7, "rojo")]
    + flecha(4, 10, 8.5, 13, 1, "negro", 2.5) + flecha(12, 6, 8, 3, 1, "negro", 2.5))

R = "editors/peditrtf"


def alineacion(tipo):
    formas = []
    for k in range(5):
        largo = 14 if k % 2 == 0 or tipo == "just" else 9
        x0 = {"izq": 1, "centro": (16 - largo) / 2, "der": 15 - largo, "just": 1}[tipo]
        formas.append(("rect", x0, 2 + k * 2.6, x0 + largo, 3.4 + k * 2.6, "negro"))
    return formas


def sangria(aumenta):
    """Indented lines, and a solid arrow beside them pointing the way the text moves: a line of
    flecha() would lose its head into a plus at 16 pixels."""
    formas = [("rect", 1, 1.5, 15, 2.9, "negro"), ("rect", 1, 13, 15, 14.4, "negro")]
    formas += [("rect", 7, 5 + k * 2.6, 15, 6.4 + k * 2.6, "negro") for k in range(3)]
    if aumenta:
        return formas + [("rect", 1, 7, 3, 9, "azul"), ("poli", [(3, 4.5), (6.5, 8), (3, 11.5)], "azul")]
    return formas + [("rect", 4.5, 7, 6.5, 9, "azul"), ("poli", [(4.5, 4.5), (1, 8), (4.5, 11.5)], "azul")]


rtf = [
    ("1", [("texto", 3, 2, "B", 12, "negro"), ("texto", 3.8, 2, "B", 12, "negro")]),
    ("2", [("poli", [(7, 2), (12, 2), (11.6, 3.5), (10.4, 3.5), (7.6, 12.5), (8.8, 12.5), (8.4, 14), (3.4, 14),
                     (3.8, 12.5), (5, 12.5), (7.8, 3.5), (6.6, 3.5)], "negro")]),
    ("3", [("texto", 3, 1, "U", 10, "negro"), ("rect", 2.5, 13, 13.5, 14.5, "negro")]),
    ("4", [("texto", 1, 5, "x", 10, "negro"), ("texto", 9.5, 1, "2", 6, "azul")]),
    ("5", [("texto", 1, 1, "x", 10, "negro"), ("texto", 9.5, 9, "2", 6, "azul")]),
    ("6", alineacion("izq")),
    ("7", alineacion("centro")),
    ("8", alineacion("der")),
    ("9", alineacion("just")),
    ("a", [("disco", 2.5, 3, 1.5, "azul"), ("disco", 2.5, 8, 1.5, "azul"), ("disco", 2.5, 13, 1.5, "azul")]
     + [("rect", 6, 2.3 + k * 5, 15, 3.7 + k * 5, "negro") for k in range(3)]),
    ("b", [("texto", 0.5, 0.5, "1", 5.5, "azul"), ("texto", 0.5, 6, "2", 5.5, "azul"), ("texto", 0.5, 11, "3", 5.5, "azul")]
     + [("rect", 6, 2.3 + k * 5.3, 15, 3.7 + k * 5.3, "negro") for k in range(3)]),
    ("d", tijeras()),
    ("e", dos_hojas()),
    ("f", portapapeles()),
    ("g", [("texto", 0.5, 0.5, "A", 7, "azul_marino"), ("texto", 10, 8.5, "B", 7, "rojo")]
     + flecha(4, 10, 8.5, 13, 1, "negro", 2.5) + flecha(12, 6, 8, 3, 1, "negro", 2.5)),
    ("i", [("texto", 3.5, 0.5, "A", 10, "negro"), ("rect", 1.5, 12, 14.5, 15, "rojo")]),
    ("sang_izq", sangria(True)),
    ("sang_der", sangria(False)),
]
for nombre, formas in rtf:
    ico(R, nombre, "editrtf", 33310, formas)

B = "editors/listabul"
ico(B, "1", "listabul", 1406, [("linea", 4, 14, 4, 6, 1.4, "gris_oscuro"), ("linea", 4, 14, 12, 14, 1.4, "gris_oscuro")]
    + flecha(4, 7, 4, 1, 1.6, "verde", 4) + renglones(7, 9, 14, 12, paso=2.5, color="azul_marino"),
    funcion="imglistabul_ir_arriba")
ico(B, "multilin", "listabul", 318, renglones(1.5, 3, 12, 12, paso=3, color="negro", ancho=1.3)
    + flecha_curva(12, 7.5, 3, -90, 90, 1.2, "azul", 3))
