// The host's screen for the banks' payment return files: a library's reader fills its table, and the user books it.
#pragma once

#include "contract/ProcessarRetorno.h"
#include "platform/ui/Grid.h"

class TF_RetornoPagamentos : public TF_Processar_Retorno {
public:
    TF_RetornoPagamentos();

    /// The banks whose return files a library reads.
    TQuery Q_Bancos{this};
    TLookupCombo C_Banco{this, {Q_Bancos, "CODIGO_BANCO", "NOME"}, {.chars = 30}};
    TButton B_Arquivo{this, "", Icon::Open, {.hint = "Escolhe o arquivo de retorno (F3)"}};
    TButton B_Ler{this, "&Ler Arquivo", Icon::Import};
    TDataSource DS_Retorno{this, &Q_Retorno};
    TDBGrid G_Retorno{this, DS_Retorno};
    /// What the occurrence codes of the current row mean.
    TQuery Q_Ocorrencias{this};
    TDataSource DS_Ocorrencias{this, &Q_Ocorrencias};
    TDBGrid G_Ocorrencias{this, DS_Ocorrencias, {.lines = 5}};
    TButton B_Sair{this, "&Sair", Icon::Exit};

protected:
    /// F3 chooses the file from anywhere in the screen, as from its field.
    void FormKeyDown(KeyEvent& key) override;

private:
    void Arrange();
    void B_ArquivoClick();
    void B_LerClick();
    void b_processaClick();
    void MostraOcorrencias();

    /// The digest of the file as it was read, under which its booking is kept.
    QString hashLido;
};

/// The item that a paid line names: its key, and the modality that the reader found it by.
struct ItemDoRetorno {
    qint64 sequencial;
    Variant modalidade;
};
/// Books what the bank paid of the item, and settles its title once nothing of it is left open. Books nothing, and says
/// why, unless the item and its title are open and the bank paid the amount sent (or gave none, or gave the title's
/// face value as the remittance wrote it) on a day from the payment's own, or the title's due date, to today: every
/// road that books a payment return passes here.
QString BaixaPagamento(const ItemDoRetorno& item, const Variant& valorPago, const Variant& dataPaga);

inline FormVar<TF_RetornoPagamentos> F_RetornoPagamentos;
/// The variable whose address the readers take; each return screen puts itself in it.
inline F_Processar_Retorno_Var F_Processar_Retorno;
