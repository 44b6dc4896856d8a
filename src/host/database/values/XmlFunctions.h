// XML held in a text column, read by XPath inside a statement, as Oracle's XMLTYPE and EXTRACTVALUE do.
#pragma once

#include "host/database/values/Value.h"

namespace db {

/// XMLTYPE(text): the same text, once it is well formed (ORA-31011 otherwise).
Variant XmlType(Arguments a);
/// EXTRACTVALUE(xml, xpath [, namespaces]): the text of the one node that the path selects, or Null when it selects
/// none (ORA-19025 when it selects more). The namespaces are declarations as an XML element writes them,
/// 'xmlns="uri" xmlns:p="uri"'; a default one applies to the path's element names that have no prefix.
Variant ExtractValue(Arguments a);

} // namespace db
