// What the sample company's database asks the tax authority about the NF-e it receives: the situation of a key and
// the recipient's events. The database declares these routines with stand-in bodies; while this object lives, each
// company's NF-e engine answers them instead, against the authority that its settings name.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

class TKitNFe;

class MdeLocal {
public:
    /// The engine settings file ("nfeConfig.ini") of each company, by the company's code.
    explicit MdeLocal(const QMap<int, QString>& configuracoes);
    ~MdeLocal();
    MdeLocal(const MdeLocal&) = delete;
    MdeLocal& operator=(const MdeLocal&) = delete;

    /// "<key>|AUTORIZADA", "<key>|CANCELADA", "<key>|DENEGADA" or the authority's own text.
    QString Situacao(int empresa, const QString& chave);
    /// Event type 1 to 4. The answer opens with "AUTORIZADA", "REJEITADA" or "EXCEPTION" and the delimiter, or is
    /// "Duplicidade de evento" for an event that the authority already holds.
    QString Manifesta(int empresa, int tipo, const QString& chave, const QString& justificativa,
                      const QString& delimitador);

private:
    TKitNFe& Motor(int empresa);

    QMap<int, std::shared_ptr<TKitNFe>> motores;
};
