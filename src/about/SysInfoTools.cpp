#include "SysInfoTools.h"

#include "DetachedLauncher.h"
#include "DiskFileCheck.h"
#include "EmptyRegistry.h"

namespace tillwick::about {

SysInfoTools SysInfoTools::system() {
    static EmptyRegistry registry;
    static DiskFileCheck files;
    static DetachedLauncher launcher;
    return SysInfoTools{registry, files, launcher};
}

} // namespace tillwick::about
