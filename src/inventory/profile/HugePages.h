#pragma once

#include <cstddef>

namespace tillwick::profile {

// Asks the system to back a large, not yet touched block with huge pages where it can. A large
// file's buffers are then filled with a few hundred page faults instead of thousands, which is
// most of the cost of reading one. Does nothing for small blocks or where unsupported.
void adviseHugePages(void* data, std::size_t size);

} // namespace tillwick::profile
