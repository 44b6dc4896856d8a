// The voiding of a range of fiscal numbers that will never be issued, for both consoles: an NF-e range through the
// local engine or the document server, as the company's messenger says, an NFS-e range always through the server.
// Each range that the authority grants is recorded with its protocol, and the dialog lists those of the company.
#pragma once

#include "fiscal/edoc/U_Inutilizacao_eDoc.sql.h"
#include "frame/Frame.h"

class TF_Inutilizacao_eDoc : public TF_Single_Form5 {
    using sql = U_Inutilizacao_eDoc_sql;

public:
    TF_Inutilizacao_eDoc();

    void FormShow() override;

    /// 0 voids NF-e numbers, any other value NFS-e numbers; it holds for the next openings too.
    void setarTipoInutilizacao(double pnota_servico_eletronica);
    static void setarProtocolo(const QString& numero_protocolo);
    static void setarRetorno(const QString& retorno_edoc);
    /// The last document-server voiding's protocol and message.
    static QString ultimoProtocolo();
    static QString ultimoRetorno();

    /// The document server's reply is a success only with "|102|" and no exception or rejection in it.
    static void validaException(const QString& retorno);

    QString ServerURL;

    TQuery Q_Inutilizacoes{this, sql::Q_Inutilizacoes};
    TDBGrid gridInutilizacoes{this, Q_Inutilizacoes, {.lines = 8}};
    TEdit edtSerie{this, {.chars = 4, .maxLength = 3}};
    TNumEdit edtFaixaInicial{this, {.chars = 10, .column = "TALVO_MAT.INUTILIZACAO_NFE.NUMERO_INICIAL"}};
    TNumEdit edtFaixaFinal{this, {.chars = 10, .column = "TALVO_MAT.INUTILIZACAO_NFE.NUMERO_FINAL"}};
    /// A reason is stored with at most 60 characters.
    TEdit edtMotivo{this, {.maxLength = 60, .stretch = true}};
    TComboBox cmbOperacao{this, {"0 - Entrada", "1 - Saída"}, {.chars = 12}};
    TSpeedButton B_Grava{this, "&Inutilizar", Icon::Delete, {.changes = true, .hint = "Inutiliza faixa de numeração"}};

private:
    void Arrange();
    void B_GravaClick();
    void inutiliza();
    void inutilizar(const QString& inicial, const QString& final, const QString& serie, qint64 empresa,
                    const QString& motivo);
    void validaRetornoInutilizacao(const QString& retorno);
    /// The range as typed, with the protocol that the authority gave it.
    void gravar(const QString& protocolo);
    /// The entry starts when the user first types in it: its key, and the operation chosen then.
    void iniciaRegistro();
    void limpaRegistro();

    double idInutilizacao = 0;
    int indicadorOperacao = 1;
    qint64 empresa = 0;
};

inline FormVar<TF_Inutilizacao_eDoc> F_Inutilizacao_eDoc;

/// The authority's own words on the end of CT-e voiding.
extern const char* const InutilizacaoCTeDesativada;

/// The authority no longer voids CT-e numbers: the form says so and voids nothing.
class TF_Inutilizacao_CTe : public TF_Single_Form5 {
public:
    TF_Inutilizacao_CTe();

    TLabel lblAviso{this, InutilizacaoCTeDesativada, {.bold = true, .fontColor = Color::Red, .wrap = true}};

private:
    void Arrange();
};

inline FormVar<TF_Inutilizacao_CTe> F_Inutilizacao_CTe;
