# Declares a plug-in library, from the library.cpp and the exports.inc in its folder.
macro(plugin_library name)
    modules_included_by(${MODULE}/exports.inc included)
    module(PLUGIN NAME ${name} DEPENDS frame ${included})
    string(REPLACE "/" "_" plugin ${MODULE})
    # Both libraries export some of the same names, and each must call its own.
    target_link_options(${plugin} PRIVATE LINKER:-Bsymbolic LINKER:--version-script=${SOURCE_ROOT}/libraries/exports.map)
endmacro()
