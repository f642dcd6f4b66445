// The document object: a tree of nodes, and the tables placed in it. Shared by the files of
// the document library, the listing library and the viewer.
#pragma once

#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>

#include <memory>
#include <string>
#include <vector>

struct Estilo_t {
    std::string clase;  // "apartado"
    std::vector<ULONG> valores;
};

struct TipoLetra_t {
    ULONG tamano;  // points
    ULONG reservado;
};

namespace docuobj_detalle {
struct BorraImagen {
    void operator()(struct Imagen_t *imagen) const { imagen_destruye(&imagen); }
};
}  // namespace docuobj_detalle

struct Documento_t {
    enum class Tipo {
        documento,
        texto,
        salto_de_linea,
        tabla,
        celda,
        parrafo,
        texto_listado,  // a listing's text of a kind and an alignment
        medio_salto_de_linea,
        tipo_letra,
        recuadro_gris_claro,  // a listing's title in a light-grey box
        imagen,               // an image, its load name in `texto`, its sizes in `valores`
        texto_rtf,            // a rich text, its plain text in `texto`
        marca_de_agua,        // the document's watermark: its image's load name in `texto`
        titulo,               // a listing's title of the document
        titulo_apartado,      // a listing's section title
        figura,               // a listing's figure: load name, width and height in cm, value
        imagen_y_celda,       // a listing's image beside a cell, which it holds
        dos_imagenes,         // a listing's two figures side by side, each with its caption
    };
    Tipo tipo = Tipo::documento;
    std::string nombre;                  // of a document
    std::u16string texto;                // of a text, a paragraph, a listing's text or box
    std::vector<double> valores;         // the numbers its maker was given
    std::unique_ptr<Estilo_t> estilo;    // owned, or none
    bool con_enlace = false;
    std::u16string enlace;               // the linked file
    Documento_t *padre = nullptr;        // the container; null for what a caller holds
    std::vector<std::unique_ptr<Documento_t>> objetos;  // owned, in order
    std::unique_ptr<TablaDocumento_t> tabla;           // owned, of a table node
    std::unique_ptr<Imagen_t, docuobj_detalle::BorraImagen> imagen;  // owned, of an image node
};

struct TablaDocumento_t {
    // The zone of the body; the zone-less operations place and colour there.
    static constexpr ULONG ZONA_CUERPO = 7;
    struct Celda {
        ULONG fila;
        ULONG columna;
        ULONG estilo;
        ULONG opcion;
        Documento_t *contenido;  // owned, destroyed with destruye_celda
        ULONG zona = ZONA_CUERPO;
        bool con_margenes = false;
        ULONG margen1 = 0;
        ULONG margen2 = 0;
        bool con_color = false;
        ULONG color = 0;  // 0xRRGGBB
    };
    // A full-width horizontal line above row `fila` of the zone.
    struct Linea {
        ULONG fila;
        ULONG zona;
        ULONG valor1;
        ULONG valor2;
    };
    docuobj_FPtr_destruye_celda destruye_celda = nullptr;
    std::vector<Celda> celdas;  // in the order they were placed
    std::vector<Linea> lineas;  // in the order they were drawn
    bool todas_las_lineas = false;
    bool cerrada = false;
    bool con_margenes = false;  // the default margins of every cell
    ULONG margen1 = 0;
    ULONG margen2 = 0;

    ~TablaDocumento_t();
};

namespace docuobj_detalle {

// Appends a new node of `tipo` to `documento` and answers it (borrowed).
Documento_t *anade(Documento_t *documento, Documento_t::Tipo tipo);
// Appends a new node of `tipo` holding `texto`.
Documento_t *anade_texto(Documento_t *documento, Documento_t::Tipo tipo, const std::u16string &texto);
// A document or cell handed to a caller: counted alive until docuobj_destruye.
Documento_t *nuevo_vivo(Documento_t::Tipo tipo);
// Puts `vivo`, a cell handed to a caller, inside `contenedor`, which then owns it; one that
// belongs to a container already is reported and left there.
void adopta(Documento_t *contenedor, Documento_t *vivo);
// Appends a node of `tipo` named after the image, which it takes over (it dies with the node).
Documento_t *anade_imagen(Documento_t *contenedor, Documento_t::Tipo tipo, struct Imagen_t **imagen);
// Places a cell at (fila, columna) of an open table; the cell is taken over.
void anade_celda(TablaDocumento_t *tabla, Documento_t *celda, ULONG fila, ULONG columna, ULONG estilo, ULONG opcion,
                 ULONG zona = TablaDocumento_t::ZONA_CUERPO);

// The lines of `nodo` and what it holds, indented `nivel` levels (docuobj_describe).
void describe(const Documento_t &nodo, int nivel, std::string &salida);
// The texts of the node and what it holds, one after another, as a cell shows them.
std::u16string texto_plano(const Documento_t &nodo);

}  // namespace docuobj_detalle
