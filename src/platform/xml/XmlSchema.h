// Validation against an XML Schema.
#pragma once

#include "platform/xml/Xml.h"

struct XmlViolation {
    QString message;
    /// The element at fault.
    XmlNode element;
    /// In the text that was parsed; 0 for an element that was built.
    int line = 0;
};

class XmlSchema {
public:
    /// The schema in that file, with the local files that it includes. It is compiled once, and again when the file
    /// changes. Raises EXmlError when it is missing or faulty.
    static XmlSchema Load(const QString& path);

    /// Every violation in a document, or in an element taken as a root. None means valid.
    std::vector<XmlViolation> Validate(const XmlNode& node) const;

private:
    XmlSchema() = default;

    std::shared_ptr<void> compiled;
};
