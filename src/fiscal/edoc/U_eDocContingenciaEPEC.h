// The notes issued in EPEC contingency that the state authority has not authorised yet: the user ticks them and the
// console that opened the list transmits them in the normal mode, after regenerating their fiscal data if asked.
#pragma once

#include "frame/Frame.h"

class TF_eDoc;

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
public:
    explicit TF_eDocContingenciaEPEC(TF_eDoc& console);

    void FormShow() override;
    /// "Transmitir".
    void B_GravaClick() override;
    void b_ResolverClick();
    void b_localizaClick();

    TQuery Q_Nota{this};
    TDBGrid cxGridNFeTB{this, Q_Nota};
    TSpeedButton b_Resolver{
        this, "&Resolver", Icon::Refresh, {.changes = true, .hint = "Gerar novamente e transmitir as NFe"}};
    TSpeedButton b_localiza{this, "&Localiza", Icon::Search};
    TButton b_SelecionarTodos{this, "Selecionar Todos", Icon::Approve};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos", Icon::Cancel};
    TButton b_InverterSelecao{this, "Inverter Seleção", Icon::Refresh};
    TButton btnExportaRomaneioExcel{this, "Exportar para Excel", Icon::Export, {.visible = false}};
    TLabel lblTransmQTD{this, ""};
    TLabel lblAutorizadosQTD{this, ""};
    TLabel lblErrosQTD{this, ""};
    TLog RichProgresso{this, {.lines = 6}};

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

private:
    void Arrange();
    void MostraContagem();
    /// 1 ticks every row, 0 none, 2 flips each.
    void Marca(int como);
    void Transmite(bool regenerar);

    TF_eDoc& console;
};

inline FormVar<TF_eDocContingenciaEPEC> F_eDocContingenciaEPEC;
