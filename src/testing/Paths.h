// Where tests find their inputs and leave their outputs.
#pragma once

#include <QString>

/// A file or folder under src/.
QString SourcePath(const QString& relative = {});

/// A file or folder under the build folder; programs and libraries are in "bin".
QString BuildPath(const QString& relative = {});

/// A file under the build folder that a test keeps for a person to look at, such as a screen's picture or a print;
/// its folder is made, whichever test comes first.
QString KeptPath(const QString& relative);

/// A file or folder of the reference material kept beside the project, such as "fiscal/schemas/nfe".
/// The environment variable VARNOK_SHARED names another place, and FISCAL_DATA_DIR another for "fiscal".
QString SharedPath(const QString& relative = {});

/// A file or folder in the running test's own folder, which starts empty and is removed afterwards.
QString TestPath(const QString& relative = {});
