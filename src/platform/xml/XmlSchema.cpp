/*
 * Compiles XML Schema files with libxml2 and validates elements against them. Load keeps one
 * compiled schema for each absolute path and shares it with the XmlSchema objects it returns;
 * Validate makes a fresh validation context for each call and turns the trapped libxml2 errors
 * into violations.
 */
#include "platform/xml/XmlSchema.h"

#include "platform/core/Files.h"
#include "platform/xml/XmlNative.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <libxml/xmlschemas.h>

#include <mutex>

namespace {

std::shared_ptr<void> Compile(const QString& path)
{
    XmlErrorTrap trap;
    // The loader is global to the process, so it is put back even when the compilation raises.
    const auto restoreLoader =
        qScopeGuard([loader = xmlGetExternalEntityLoader()] { xmlSetExternalEntityLoader(loader); });
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);

    // As a URL, or the includes are not found from a folder with blanks or accents in its name.
    const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
    const XmlOwned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(url));
    xmlSchema* schema = xmlSchemaParse(parser.get());
    if (!schema)
        throw EXmlError(QString("Cannot load the XML schema \"%1\": %2").arg(path, trap.FirstMessage()));
    return {schema, xmlSchemaFree};
}

} // namespace

XmlSchema XmlSchema::Load(const QString& path)
{
    struct Entry {
        QDateTime modified;
        std::shared_ptr<void> compiled;
    };
    static std::map<QString, Entry> cache;
    static std::mutex mutex;

    const QFileInfo file(ResolvePath(path));
    // Held during the compilation too, so two loads never swap the global entity loader at the
    // same time.
    const std::scoped_lock lock(mutex);
    Entry& entry = cache[file.absoluteFilePath()];
    // If Compile raises, the entry stays as it was and the next Load tries again. Schemas handed
    // out earlier keep their old compiled form alive.
    if (!entry.compiled || entry.modified != file.lastModified())
        entry = {file.lastModified(), Compile(file.absoluteFilePath())};

    XmlSchema schema;
    schema.compiled = entry.compiled;
    return schema;
}

std::vector<XmlViolation> XmlSchema::Validate(const XmlNode& node) const
{
    const XmlNode root = node.Kind() == XmlKind::Document ? node.Document().Root() : node;
    if (root.Kind() != XmlKind::Element)
        return {{"There is no element to validate"}};

    XmlErrorTrap trap;
    const XmlOwned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(
        xmlSchemaNewValidCtxt(static_cast<xmlSchema*>(compiled.get())));
    const bool valid = xmlSchemaValidateOneElement(validator.get(), XmlNative::Node(root)) == 0;

    std::vector<XmlViolation> violations;
    for (const XmlErrorTrap::Error& error : trap.errors)
        violations.push_back({error.message, XmlNative::Wrap(root, error.node), error.line});
    // An empty list means valid, so a failure that left no message must still add an entry.
    if (!valid && violations.empty())
        violations.push_back({"The validation could not be completed", root});
    return violations;
}
