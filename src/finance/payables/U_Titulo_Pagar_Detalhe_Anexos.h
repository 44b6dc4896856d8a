// The entry of one file attached to a payable title, over the title editor's attachment query.
#pragma once

#include "frame/Frame.h"

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
public:
    TF_Titulo_Pagar_Detalhe_Anexos();

    void FormShow() override;
    void B_NovoClick() override;
    void B_AnexoClick();

    /// The whole path of the file chosen in this showing; empty when none was, so that the stored file stays.
    QString arquivoAnexado;

    TDBEdit E_Arquivo{this, "NOME_ARQUIVO", {.chars = 40, .readOnly = true}};
    TSpeedButton B_Anexo{this, Icon::Attach, {.hint = "Escolhe o arquivo"}};
    TDBMemo M_Descricao{this, "DESCRICAO", {.lines = 4, .maxLength = 250}};

private:
    void Arrange();
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

/// The part of a stored file name that may name a file in a folder: what follows its last "/" or "\". Empty when
/// that part cannot name a file there ("", "." or "..").
QString NomeArquivoSeguro(const QString& nome);
