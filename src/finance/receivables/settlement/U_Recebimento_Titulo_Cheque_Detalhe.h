// One cheque of a settlement by post-dated cheques, typed or read from its CMC-7 line by a reader on a serial port or
// by one that types into the bar-code field.
#pragma once

#include "frame/Frame.h"
#include "platform/core/SerialPort.h"

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
public:
    TF_Recebimento_Titulo_Cheque_Detalhe();

    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    /// The cheque being added is the first: it proposes the whole net.
    bool mostra_valor = false;
    int utiliza_leitor_cheque = 0;
    QString Tipo_Leitor;

    TDBEdit DBEdit1{this, "CODIGO_BANCO", {.chars = 4}};
    TSpeedButton b_banco{this, Icon::Search, {.hint = "Pesquisa bancos"}};
    TLabel Label_Banco{this};
    TDBEdit DBEdit7{this, "CODIGO_AGENCIA", {.chars = 6}};
    TDBEdit DBEdit2{this, "NUMERO_CONTA", {.chars = 12}};
    TDBEdit DBEdit3{this, "NUMERO_CHEQUE", {.chars = 8}};
    TDBCurrencyEdit DBEdit9{this, "VALOR"};
    TDBEdit DBEdit5{this, "PORTADOR", {.chars = 40}};
    TDBEdit DBEdit12{this, "CODIGO_ESPECIE", {.chars = 5, .upperCase = true}};
    TSpeedButton B_Especie{this, Icon::Search, {.hint = "Pesquisa espécies"}};
    TDBText T_Especie{this, "DESCRICAO_ESPECIE"};
    TDBEdit DBEdit4{this, "CODIGO_BARRA", {.chars = 34}};
    TToolButton B_CodigoBarra{this, "", Icon::Edit, {.hint = "Digitar o código de barras"}};
    TDBDateEdit DBDateEdit1{this, "VENCIMENTO_ORIGINAL"};
    TDBDateEdit DBDateEdit2{this, "VENCIMENTO"};
    TDBText T_Cliente{this, "CODIGO_CLIENTE"};
    TLabel Label_Cliente{this};
    TLabel Label_Empenho{this, "Empenho"};
    TDBText T_Empenho{this, "CODIGO_EMPENHO"};
    TLabel Label_DescricaoEmpenho{this};
    TSpeedButton B_Porta{
        this, "Configurar", Icon::Settings, {.hint = "Configura o leitor de cheques", .shortcut = "F6"}};
    TLabel ComLed1{this, "●", {.hint = "Leitor Desativado"}};

    TComPort ComPort1{this};
    TComDataPacket ComDataPacket1{this, ComPort1};

    /// Fills the cheque from its CMC-7 line.
    void LeCodigo(const QString& linha);

private:
    void Arrange();
    void DBEdit1Exit();
    void DBEdit4Exit();
    void DBDateEdit1Exit();
    void DBDateEdit2Exit();
    void ConfiguraLeitor();
    void B_PortaClick();
    void MostraLeitor();
    bool ChequeNovo() const;
};

inline FormVar<TF_Recebimento_Titulo_Cheque_Detalhe> F_Recebimento_Titulo_Cheque_Detalhe;
