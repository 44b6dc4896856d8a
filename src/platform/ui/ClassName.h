// Class names, for the form registry and for messages.
#pragma once

#include <QString>

#include <typeinfo>

/// Without namespaces: "TF_Viagem".
QString ClassNameOf(const std::type_info& type);
