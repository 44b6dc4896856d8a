// Files attached to a record: the entry of one over its owner's query, the copy of a stored one that the desktop
// opens, and the attachments of an incoming invoice with those of its payable titles.
#pragma once

#include "frame/dialogs/U_Anexo.sql.h"
#include "frame/forms/U_DetailGrid.h"

/// The entry of one attached file: the file chosen, its name without folder, and a description. The owner stores
/// the row and, when a file was chosen in this showing, that file's bytes.
class TF_Anexo : public TF_DetailGrid5 {
public:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AnexoClick();

    /// The whole path of the file chosen in this showing; empty when none was, so that the stored file stays.
    QString arquivoAnexado;

    TDBEdit edtArquivo{this, "NOME_ARQUIVO", {.bold = true, .chars = 40, .fontColor = Color::Navy, .readOnly = true}};
    TSpeedButton B_Anexo{this, Icon::Attach, {.hint = "Escolhe o arquivo"}};
    TDBMemo edtDescricao{this, "DESCRICAO", {.lines = 4, .maxLength = 250}};

protected:
    explicit TF_Anexo(const QString& caption);
};

/// The part of a stored file name that may name a file in a folder: what follows its last "/" or "\". Empty when
/// that part cannot name a file there ("", "." or "..").
QString NomeArquivoSeguro(const QString& nome);

/// Writes a stored file into the program's own temporary folder under the last part of its name, and hands it to
/// the desktop. A name that cannot name a file there is refused, and nothing is written.
void AbreArquivoAnexo(const QString& nome, const QByteArray& conteudo);

/// Opens a row of the incoming-invoice attachment list: the note's own (`TIPO` "N") or one of its titles'.
void AbreAnexoNotaEntrada(const QString& tipo, const Variant& anexo);
