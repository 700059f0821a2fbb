#pragma once

#include <QString>

namespace tillwick::about {

// The program's title, "Tillwick".
QString applicationTitle();

// "Version " with major, minor and revision: "Version 1.0.0".
QString versionText();

// The About window's caption: "About " and the title.
QString aboutCaption();

} // namespace tillwick::about
