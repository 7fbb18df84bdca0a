#include "Terrain.h"

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Past this size a board comes straight from the kernel.
constexpr std::size_t seuilNoyau = std::size_t(1) << 20;
constexpr std::size_t grandePage = std::size_t(2) << 20;

} // namespace

Terrain::Terrain(int rows, int cols)
{
    if (rows < 1 || rows > tailleMax || cols < 1 || cols > tailleMax)
        throw std::invalid_argument("board size out of range: " + std::to_string(rows) + " x "
                                    + std::to_string(cols));
    m_cells = alloue(std::size_t(rows) * std::size_t(cols));
    m_rows = rows;
    m_cols = cols;
}

Terrain::Cellules Terrain::alloue(std::size_t n)
{
    const std::size_t octets = n * sizeof(std::int16_t);
    if (octets < seuilNoyau) {
        auto* p = static_cast<std::int16_t*>(std::calloc(n, sizeof(std::int16_t)));
        if (!p)
            throw std::bad_alloc();
        return Cellules(p, Liberation{0});
    }
    // A big board is placed at random all over, so it is laid out in huge
    // pages where the kernel allows them: a 10000 x 10000 board then costs
    // a hundred page faults instead of fifty thousand. Straight from the
    // kernel, it also goes back to it as soon as the board is replaced,
    // instead of staying in the heap beside the next one. The size is
    // rounded to small pages only: the tail past the last whole huge page
    // stays in small ones, so the board costs no more than its cells.
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t taille = (octets + page - 1) / page * page;
    void* brut = mmap(nullptr, taille + grandePage, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (brut == MAP_FAILED)
        throw std::bad_alloc();
    auto* debutBrut = static_cast<char*>(brut);
    const auto adresse = reinterpret_cast<std::uintptr_t>(brut);
    char* debut = debutBrut + ((grandePage - adresse % grandePage) % grandePage);
    // Only the aligned part is kept.
    if (debut > debutBrut)
        munmap(debutBrut, std::size_t(debut - debutBrut));
    char* fin = debut + taille;
    if (fin < debutBrut + taille + grandePage)
        munmap(fin, std::size_t(debutBrut + taille + grandePage - fin));
#ifdef MADV_HUGEPAGE
    madvise(debut, taille, MADV_HUGEPAGE);
#endif
    return Cellules(reinterpret_cast<std::int16_t*>(debut), Liberation{taille});
}

void Terrain::Liberation::operator()(std::int16_t* p) const
{
    if (octetsNoyau == 0)
        std::free(p);
    else
        munmap(p, octetsNoyau);
}
