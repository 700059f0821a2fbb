/*
 * Advises huge pages for the 2 MiB-aligned part of any block of at least 4 MiB.
 */
#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace tillwick::profile {

void adviseHugePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    if (size < 2 * Huge)
        return;
    // Only whole huge pages inside the block can be advised.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    // A 5 MiB block at 0x1F0000 gives a begin rounded up to 0x200000 and an end rounded down to
    // 0x600000, which is two huge pages.
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(Huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace tillwick::profile
