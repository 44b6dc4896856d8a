// What the sample company's database asks the tax authority about the NF-e it receives: the situation of a key, the
// recipient's events and the documents that the distribution service hands out. The database declares these routines
// with stand-in bodies; while this object lives, each company's NF-e engine answers them instead, against the
// authority that its settings name.
#pragma once

#include "platform/data/Params.h"

#include <QMap>
#include <QString>

#include <deque>
#include <memory>

namespace cte {
class TKitCTe;
}
class TKitNFe;

class MdeLocal {
public:
    /// The engine settings file ("nfeConfig.ini") of each company, by the company's code. A "cteConfig.ini" beside it
    /// gives the company a CT-e engine too.
    explicit MdeLocal(const QMap<int, QString>& configuracoes);
    ~MdeLocal();
    MdeLocal(const MdeLocal&) = delete;
    MdeLocal& operator=(const MdeLocal&) = delete;

    /// Whether one lives, whose engines answer the database's questions to the authority.
    static bool Ativo() { return vivos > 0; }

    /// "<key>|AUTORIZADA", "<key>|CANCELADA", "<key>|DENEGADA" or the authority's own text.
    QString Situacao(int empresa, const QString& chave);
    /// The authority's whole answer to the situation query of an NF-e ("NFE") or a CT-e ("CTE") key, through the
    /// company's engine of that document.
    QString SituacaoDocumento(int empresa, const QString& tipo, const QString& chave);
    /// Event type 1 to 4. The answer opens with "AUTORIZADA", "REJEITADA" or "EXCEPTION" and the delimiter, or is
    /// "Duplicidade de evento" for an event that the authority already holds.
    QString Manifesta(int empresa, int tipo, const QString& chave, const QString& justificativa,
                      const QString& delimitador);

    /// The distribution job of the database in that file, for each company that has an engine: what the authority
    /// hands out becomes the company's list of the documents it received.
    void Distribui(const QString& banco);

    /// The document that the distribution hands out after the NSU in "PV_NSU", with its fields in the OUT arguments
    /// of the database's routine; "NFE", "EVENTO", or null when nothing follows.
    Variant DocumentoDistribuido(NamedValues& argumentos);

private:
    TKitNFe& Motor(int empresa);

    static inline int vivos = 0;
    QMap<int, std::shared_ptr<TKitNFe>> motores;
    QMap<int, std::shared_ptr<cte::TKitCTe>> motoresCTe;
    /// What the last answer of the distribution to each company held beyond the document handed out, with the NSU
    /// that each one follows.
    struct Distribuido {
        QString depoisDe;
        QString nsu;
        QString documento;
    };
    QMap<int, std::deque<Distribuido>> recebidos;
};
