// The dialog in which the user says how the boleto of one receivable title is produced: base date, value printed
// and justification, and whether it is viewed, printed or e-mailed.
#pragma once

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "frame/Frame.h"

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto();

    void FormShow() override;
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;

    // Has to be called before ShowModal: the complementary boleto screen hands over the key of the
    // new title here and only then shows the dialog.
    void setSequencialTitulo(const Variant& vSequencialTitulo);
    void HabilitaDesabilitaComponentes(bool habilitar);
    // That screen passes true only when the company's DESCONTO_ABATIMENTO_BOLETO parameter equals
    // 1, and false otherwise.
    void habilitaOpcaoValorDocumento(bool habilitar);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }

    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    TDateEdit edtDataBase{this};
    TMemo mmJustificativa{this, {.column = "TALVO_FIN.TITULO_RECEBER_BOLETO.JUSTIFICATIVA"}};
    // The order of the items gives their index: Valor Original is 0, Valor Em Aberto 1 and Valor
    // Atualizado 2, so reordering them changes what an index means.
    TRadioGroup rdgValorDocumento{
        this, "Valor Documento", {"Valor Original", "Valor Em Aberto", "Valor Atualizado"}, {.columns = 1}};
    TSpeedButton B_Envia{this, "&Envia", Icon::Mail};

    TF_eDocImpressaoBoleto F_eDocImpressaoBoleto;

    TQuery Q_ParametrosBoletoWeb;
    TQuery Q_Obs_Banco;
    TQuery Q_SolicitaBoletoWeb;

private:
    Variant SequencialTitulo;
    bool NovoBoletoGerado = false;

    void Arrange();
    void Gera(bool visualiza);
    void RegistraBoletoWeb(bool visualiza);
    void B_EnviaClick();
    void rdgValorDocumentoClick();
    void ValidaDataBase();
    void LiberaDataBase(bool habilitar);
    TDateTime VencimentoOriginal() const;
    void Notifica(const QString& falha);
};

// Being inline, this is one variable shared by the sources that include the header; callers take
// the form through Scoped().
inline FormVar<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;
