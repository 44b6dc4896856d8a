// A note as the values of its TX2 fields.
#pragma once

#include <QHash>
#include <QString>

#include <list>
#include <vector>

class XmlNode;

/// The note, or one occurrence of a repeated group in it.
struct TKitNFeDataSets {
    int parte = 0;
    /// By the field's number in the dictionary.
    QHash<int, QString> valores;
    std::list<TKitNFeDataSets> partes;
    /// Made for fields that were set without opening their group.
    bool avulsa = false;

    /// From an infNFe element.
    static TKitNFeDataSets DoXml(const XmlNode& infNFe);
    /// The infNFe element. Raises when a tax code fits no group.
    QString Xml() const;

    /// "" when it is not set; an unknown name raises.
    QString Campo(const QString& nome) const;
    /// The occurrences of a group, such as "ITEM" or "YA".
    std::vector<const TKitNFeDataSets*> Partes(const QString& nome) const;
};

/// Raises for an unknown name.
int NumeroDoCampo(const QString& nome);
