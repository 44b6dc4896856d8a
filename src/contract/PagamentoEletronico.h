// The host's forms that send an electronic payment to its bank, as the libraries' payment-file writers read them.
//
// The host makes both forms and fills their data sets; a writer gets the address of the host's variable that holds
// the sending form, and the confirmation form itself:
//
//     void GeraPagamentoEletronicoBradesco(FormVar<TF_Enviar_Pagamento_Banco>& envio,
//                                          TF_Enviar_Pagamento_Banco_Senha& senha);
#pragma once

#include "platform/core/Brazil.h"
#include "platform/core/Files.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"

/// The constructors are the host's; the destructors are inline, so that each side has the classes' type.
class TF_Enviar_Pagamento_Banco : public TForm {
public:
    TF_Enviar_Pagamento_Banco();
    ~TF_Enviar_Pagamento_Banco() override = default;

    /// The payment to send, of TALVO_FIN.V_PAGAMENTO_ELETRONICO.
    TQuery Q_Pagamento{this};
    /// The paying account: its remittance folder, the company, bank, agency and account.
    TQuery Q_Parametro{this};
    /// The payment's items: a title ("D") or a transfer ("T") in each row, with QTD_PAGAMENTOS and VALOR_TOTAL over
    /// all of them. Parameters SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO.
    TQuery Q_Arquivo{this};
    /// REMESSA, the next daily file number for the parameter DATA.
    TQuery Q_Remessa{this};
    /// A row for each batch of the payment: FINALIDADE_DOC and MODALIDADE_PAGAMENTO.
    TQuery Q_Lote{this};

    /// The statement of Q_Arquivo as the host wrote it. It ends with the alias V of an outer select, so that a writer
    /// may add a WHERE clause.
    QString SqlArquivo;
    QString& TextoSQLArquivo = SqlArquivo;
};

/// The check-digit components of the confirmation form: a writer sets the number and reads the flag.
struct TCheckDocumento {
    bool (*valida)(const QString&);
    QString Numero;

    bool Valido() const { return valida(Numero); }
};

/// A file dialog that starts at FileName and keeps the choice there.
struct TOpenDialog {
    QString FileName;
    QString DefaultExt;
    QString Filter;

    /// False when the user cancels.
    bool Execute();
};

class TF_Enviar_Pagamento_Banco_Senha : public TForm {
public:
    TF_Enviar_Pagamento_Banco_Senha();
    ~TF_Enviar_Pagamento_Banco_Senha() override = default;

    /// The name of the bank's writer, in REMESSA_PAGAMENTO_ELETRONICO; parameter CODIGO_BANCO.
    TQuery Q_Banco{this};

    TOpenDialog OpenDialog1{.DefaultExt = "REM"};
    TCheckDocumento CheckCGC1{IsValidCnpj};
    TCheckDocumento CheckCPF1{IsValidCpf};

    /// What a writer says that it wrote, for the check of the written file.
    Currency SomaValoresPagamento;
    Currency ValorTotalPagar;
    qint64 QtdeRegistrosControle = 0;
    qint64 QtdeRegistros = 0;
    qint64& QtdeRegistrosArquivo = QtdeRegistros;
};

inline bool TOpenDialog::Execute()
{
    const std::optional<QString> chosen = AskFileToSave(
        {.filter = Filter, .folder = ExtractFilePath(FileName), .name = FileName, .extension = DefaultExt});
    if (chosen)
        FileName = *chosen;
    return chosen.has_value();
}
