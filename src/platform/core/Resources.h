// Files that the build embeds from a resources/ folder.
#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <string_view>

struct Resource {
    const char* path; ///< below resources/, with "/"
    std::string_view content;

    QByteArray Bytes() const { return {content.data(), static_cast<qsizetype>(content.size())}; }
    QString Text() const { return QString::fromUtf8(Bytes()); }
};

/// One folder's files, in order of path.
struct Resources : std::span<const Resource> {
    /// The file at that path, in any letter case, or null.
    const Resource* Find(const QString& path) const;
    /// Raises EInOutError when there is none.
    const Resource& Get(const QString& path) const;
};
