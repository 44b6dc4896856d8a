// The parameters of a note's sanitary certificate or transit guide, and the job on which the customer edition's
// layout, called by its configured name, prints them.
#pragma once

#include "frame/Frame.h"
#include "platform/print/RDprint.h"

/// The note being printed, as its opener hands it over.
struct DocumentoCertificado {
    Variant SequencialNota; ///< the outgoing invoice's key
    Variant NumeroDocumento;
    Variant CodigoEmpresa;
    QString NomeEmpresa;
    QString CidadeEmpresa; ///< city, " - ", state
};

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
    TF_Rel_Nota_Avulsa_Certificado_Inspecao();

    void FormShow() override;
    /// Both buttons: the preview shows the job, the print sends it.
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;

    void ExecutaImpressaoGuia();
    void ExecutaImpressaoCertificado();
    /// After each row: the latest consignee and destination, and, once per print, whether they are several.
    void VerificaDiversos();
    /// Every carriage return and line feed becomes a blank; nothing else changes.
    static QString RemoveChar(const QString& texto);
    /// 1 when the note's products are edible, 0 when not; a note without products aborts with a message. The
    /// statement carries the program tag of the layout that asks, or none.
    int VerificaProdutoComestivelNaoComestivel(const QString& etiqueta = "/*PRG#8939*/");

    // The lower blocks of the sheets, which the layouts call once a sheet after the product lines.
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisGuiaTransitoKestrel();
    void ImprimeTotaisCertificadoSanitarioNortham();
    void ImprimeTotaisGuiaTransitoNortham();
    void ImprimeTotaisGuiaTransitoAmbrel();

    DocumentoCertificado Documento;

    TQuery Q_Relatorio{this};
    TQuery Q_RelatorioKestrel{this};
    TQuery Q_Verifica_Imprime_Dados{this};
    TQuery Q_Parametro_Impressao{this};

    TRadioGroup rgTipoDocumento{this, "", {"Guia Trânsito", "Certificado Sanitário"}, {.columns = 2}};
    TEdit edSerie{this, {.chars = 6}};
    TEdit edGrau1{this, {.chars = 6}};
    TEdit edGrau2{this, {.chars = 12}};
    TNumEdit edVias{this, {.chars = 4, .decimals = 0}};
    TTimeEdit AdrockDateTimeEdit3{this};
    TEdit edNumeroLacre{this, {.chars = 20}};
    TEdit edtEstabelecimentoOrigem{this, {.chars = 40, .upperCase = true}};
    TEdit edMeioTransporte{this, {.chars = 40, .upperCase = true}};
    TEdit edPlaca{this, {.chars = 10, .upperCase = true}};
    /// In a face of fixed width, so that the typed lines are seen as the layouts cut them.
    TMemo Memo1{this, {.font = "Courier New", .lines = 6, .stretch = true}};
    TLabel LblSIF{this, "SIF"};
    TEdit EdtSif{this, {.chars = 10}};
    /// The page as the form is designed; what a layout's set-up leaves out is this, not what a print before set.
    static constexpr int ColunasProjeto = 142;
    static constexpr TLinhasPorPolegada LppProjeto = Seis;
    static constexpr TTamanhoFonte FonteProjeto = S17cpp;
    TRDprint RDprint1{this, 44, ColunasProjeto, LppProjeto, FonteProjeto};

    double Total_Peso = 0;
    double Total_Quantidade = 0;
    double Total_Formulario_Peso = 0;
    double Total_Formulario_Qtde = 0;
    QString Consignatario_Ini;
    QString Destino_Ini;
    QString Consignatario_Fim;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

private:
    void Arrange();
    void ExecutaImpressao(const char* coluna, const QString& falha);
    /// The items of the lower blocks, in the compressed font unless said otherwise.
    void Imprime(int linha, int coluna, const QString& texto, TFonte fonte = comp17);
    QString PesoTotal() const;
    QString QuantidadeTotal() const;
    QString Temperatura() const;
    QString Origem();
    QString Transporte();
    QString Consignatario() const;
    QString Destino();
    QString Vias() const;
    QString Local();
    bool Dados();
};

inline FormVar<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

/// Puts the form behind the e-document consoles' certificate button.
void InstalaCertificadosInspecao();
