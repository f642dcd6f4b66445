// A sequence of values with insertion, removal and access by position in O(log n) each (plus
// a shift inside one short block), for the ordered sets: a single sorted vector shifts its
// whole tail on every insertion out of order.
//
// The values are kept in blocks of at most `maximo` values, in order, and a Fenwick tree over
// the block sizes turns a position into (block, offset) and back. A block that grows past
// `maximo` splits in two, an empty one goes; both rebuild the tree, once in `maximo / 2`
// insertions at most.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ordenados {

template <typename T>
class Secuencia {
public:
    size_t size() const { return total_; }

    // `posicion` < size().
    const T &en(size_t posicion) const
    {
        auto [b, i] = localiza(posicion);
        return bloques_[b][i];
    }

    // The number of leading values for which `antes(value)` holds; it must hold for a prefix
    // of the sequence and for nothing after it, as "ordered before a key" does.
    template <typename Antes>
    size_t particion(Antes antes) const
    {
        // The ends first: values inserted in order, or in reverse, go there. Then the block of
        // the last search, as lookups in order (a redraw, row by row) stay in one block.
        if (total_ == 0 || antes(bloques_.back().back()))
            return total_;
        if (!antes(bloques_.front().front()))
            return 0;
        auto es_el_bloque = [&](size_t b) {
            return !antes(bloques_[b].back()) && (b == 0 || antes(bloques_[b - 1].back()));
        };
        size_t b = pista_;
        if (b >= bloques_.size() || !es_el_bloque(b)) {
            auto bloque = std::partition_point(bloques_.begin(), bloques_.end(),
                                               [&](const std::vector<T> &v) { return antes(v.back()); });
            b = static_cast<size_t>(bloque - bloques_.begin());
            pista_ = b;
        }
        const std::vector<T> &bloque = bloques_[b];
        auto dentro = std::partition_point(bloque.begin(), bloque.end(), antes);
        return anteriores(b) + static_cast<size_t>(dentro - bloque.begin());
    }

    // `posicion` <= size().
    void inserta(size_t posicion, T valor)
    {
        if (bloques_.empty()) {
            bloques_.emplace_back();
            reconstruye();
        }
        // At the end of the sequence: the end of the last block.
        auto [b, i] = posicion < total_ ? localiza(posicion)
                                        : std::pair<size_t, size_t>{bloques_.size() - 1, bloques_.back().size()};
        std::vector<T> &bloque = bloques_[b];
        bloque.insert(bloque.begin() + static_cast<std::ptrdiff_t>(i), std::move(valor));
        ++total_;
        suma(b, 1);
        if (bloque.size() > maximo) {
            std::vector<T> segunda(std::make_move_iterator(bloque.begin() + maximo / 2),
                                   std::make_move_iterator(bloque.end()));
            bloque.resize(maximo / 2);
            bloques_.insert(bloques_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(segunda));
            reconstruye();
        }
    }

    // `posicion` < size().
    T quita(size_t posicion)
    {
        auto [b, i] = localiza(posicion);
        std::vector<T> &bloque = bloques_[b];
        T valor = std::move(bloque[i]);
        bloque.erase(bloque.begin() + static_cast<std::ptrdiff_t>(i));
        --total_;
        if (bloque.empty()) {
            bloques_.erase(bloques_.begin() + static_cast<std::ptrdiff_t>(b));
            reconstruye();
        } else {
            suma(b, -1);
        }
        return valor;
    }

    // Takes every value out, in order, leaving the sequence empty.
    std::vector<T> vacia()
    {
        std::vector<T> valores;
        valores.reserve(total_);
        for (std::vector<T> &bloque : bloques_)
            for (T &valor : bloque)
                valores.push_back(std::move(valor));
        bloques_.clear();
        arbol_.clear();
        total_ = 0;
        return valores;
    }

    // Replaces the values with `valores`, in that order, in blocks half full: O(n).
    void llena(std::vector<T> valores)
    {
        bloques_.clear();
        total_ = valores.size();
        for (size_t i = 0; i < valores.size(); i += maximo / 2) {
            size_t fin = std::min(valores.size(), i + maximo / 2);
            bloques_.emplace_back(std::make_move_iterator(valores.begin() + static_cast<std::ptrdiff_t>(i)),
                                  std::make_move_iterator(valores.begin() + static_cast<std::ptrdiff_t>(fin)));
        }
        pista_ = 0;
        reconstruye();
    }

private:
    static constexpr size_t maximo = 256;

    // Fenwick tree: arbol_[k - 1] holds the sizes of blocks k - (k & -k) .. k - 1.
    void suma(size_t b, std::ptrdiff_t cambio)
    {
        for (size_t k = b + 1; k <= arbol_.size(); k += k & (~k + 1))
            arbol_[k - 1] += static_cast<size_t>(cambio);
    }

    // The number of values in the blocks before block `b`.
    size_t anteriores(size_t b) const
    {
        size_t n = 0;
        for (size_t k = b; k > 0; k -= k & (~k + 1))
            n += arbol_[k - 1];
        return n;
    }

    // The block holding `posicion`, and the offset in it: a descent of the tree.
    std::pair<size_t, size_t> localiza(size_t posicion) const
    {
        size_t k = 0;
        size_t paso = 1;
        while (paso * 2 <= arbol_.size())
            paso *= 2;
        for (; paso > 0; paso /= 2)
            if (k + paso <= arbol_.size() && arbol_[k + paso - 1] <= posicion) {
                k += paso;
                posicion -= arbol_[k - 1];
            }
        return {k, posicion};
    }

    void reconstruye()
    {
        arbol_.assign(bloques_.size(), 0);
        for (size_t k = 1; k <= arbol_.size(); ++k) {
            arbol_[k - 1] += bloques_[k - 1].size();
            size_t padre = k + (k & (~k + 1));
            if (padre <= arbol_.size())
                arbol_[padre - 1] += arbol_[k - 1];
        }
    }

    std::vector<std::vector<T>> bloques_;  // none empty
    std::vector<size_t> arbol_;
    size_t total_ = 0;
    mutable size_t pista_ = 0;  // the block the last search ended in
};

}  // namespace ordenados
