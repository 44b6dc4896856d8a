// Which column of a data set feeds which member of an outside service's JSON, and as what.
#pragma once

#include <QString>

#include <vector>

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

struct TDeDadosParaJSON {
    QString NomeColunaDataSet; ///< empty for a member that no column feeds
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON = TJSONTipoCampo::tpString;
};

/// In the order of the payload. A column appears under its own name, found in any letter case; several members may
/// have none.
class TListaCampos {
public:
    TListaCampos(std::initializer_list<TDeDadosParaJSON> entries) : entries(entries) {}

    const TDeDadosParaJSON* Find(const QString& coluna) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int Count() const { return static_cast<int>(entries.size()); }

private:
    std::vector<TDeDadosParaJSON> entries;
};
