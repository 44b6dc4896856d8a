// A boleto on its way to paper: Preenchimento.cpp decides every text, and Desenho.cpp places it.
#pragma once

#include "finance/boleto/Titulo.h"
#include "platform/print/PrintDocument.h"

enum class Layout { TBoleto, TBoleto021, TBoleto104, TBoletoSemRegistro };

/// In print order.
enum class TipoSecao { ComprovanteEntrega, ReciboPagador, FichaRegistro, FichaCompensacao };

struct Secao {
    TipoSecao Tipo = TipoSecao::ReciboPagador;
    QString txtNomeBanco, txtCodigoBanco;
    /// Off where the section has no picture of the bank, whatever the boleto's logo.
    bool MostraLogotipo = true;
    QString txtLinhaDigitavel; ///< empty where the section does not show it
    QString lblLocalPagamento, txtLocalPagamento;
    QString txtParcela, txtDataVencimento;
    QString txtNomeCedente, txtEnderecoCedente, txtAgenciaCodigoCedente;
    QString txtCedenteRuaNumeroComplementoBairro, txtCedenteCEPEstado;
    QString txtDataDocumento, txtNumeroDocumento, txtEspecieDocumento, txtAceite, txtDataProcessamento, txtNossoNumero;
    QString txtUsoBanco, txtCIP, txtCarteira, txtEspecieMoeda, txtValorDocumento;
    QString lblInstrucoes, txtChaveASBACE;
    QString txtValorDescontoAbatimento, txtValorMoraMultaB, txtValorCobrado;
    bool OcultaOutrosValores = false; ///< the captions of other deductions and other additions
    QString txtSacadoNome, txtSacadoRuaNumeroComplemento, txtSacadoCEPBairroCidadeEstado, txtSacadoCPFCGC;
    QString txtSacadoAvalistaNome, txtSacadoAvalistaCPFCGC, txtCodigoBaixa;

    // Type sizes, in pixels.
    double FonteNomeBanco = 13;
    double FonteLocalPagamento = 11;
};

struct Boleto {
    Layout Modelo = Layout::TBoleto;
    QString ReportTitle;
    PrintImage Logotipo; ///< takes the place of the bank's name; only the banks that have one on the layout
    QStringList txtInstrucoes;
    TBolCodBar CodigoBarra;
    std::vector<Secao> Secoes;
};

Layout LayoutDoTitulo(const TBolTitulo& titulo);
Boleto PreencherBoleto(const TBolTitulo& titulo, Layout layout);
/// On A4; a section that does not fit starts a new page.
PrintDocument DesenharBoleto(const Boleto& boleto);
