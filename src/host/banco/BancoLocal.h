// The banks that the sample company pays and charges through, played on this machine as the tax authority and the
// freight platform are: each payment file that the company leaves in the folder of one of its accounts is answered in
// that account's return folder, in the layout of that bank's return, and each collection remittance of the boleto web
// service left in the company's remittance folder is answered in its return folder, every boleto paid.
#pragma once

#include "platform/core/DateTime.h"

#include <QFileSystemWatcher>
#include <QString>

#include <optional>
#include <vector>

/// What the bank did with the payments of a file.
enum class RespostaBanco {
    TudoPago,
    /// The first payment is refused ("AG", agency or account not valid); the others are paid.
    UmRecusado,
};

/// The answer of the bank whose return that reader of Felmar reads (`BANCO.RETORNO_PAGAMENTO_ELETRONICO`) to the
/// payment file's text, as of that day; none for a layout that has no return here, or a text that is not of it. The
/// answer is the file itself, as banks give it back: marked as a return, each payment with its occurrence codes, and a
/// credit with the day and the amount that the bank paid. The columns that it changes are those that the bank's return
/// reader takes them from.
std::optional<QString> RespostaDaRemessa(const QString& leitor, const QString& remessa, RespostaBanco resposta,
                                         TDateTime dia);

class BancoLocal {
public:
    /// The suffixes of the two answers' names, beside the name of the payment file: "PG3112-01.RET" is all paid,
    /// "PG3112-01-RECUSA.RET" has its first payment refused.
    static constexpr const char* Pago = ".RET";
    static constexpr const char* Recusa = "-RECUSA.RET";

    /// Watches the payment folders of the accounts of the database in that file, and the collection folders of its
    /// companies, and answers what is there already.
    explicit BancoLocal(const QString& arquivo);

    /// Answers each payment file that has no answer yet, or only one older than itself.
    void RespondePendentes();

private:
    struct Conta {
        QString remessas;
        QString retornos;
        QString leitor; ///< empty for a company's collection folder
    };
    std::vector<Conta> contas;
    QFileSystemWatcher observador;
};
