// One boleto in memory, with its parties. Fill it, then ask for its bar code, its PDF or its print.
// All of these are plain values, and nothing is cached: `titulo = {}` starts afresh.
#pragma once

#include "finance/boleto/Tipos.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"

class PrintImage;

/// Keeps the first characters of what is assigned to it.
template <int Tamanho>
struct TextoCurto : QString {
    TextoCurto& operator=(const QString& texto)
    {
        QString::operator=(texto.left(Tamanho));
        return *this;
    }
};
using TEstado = TextoCurto<2>;
using TCEP = TextoCurto<8>;

/// Three digits, or empty: assigning "1" stores "001", and "0" stores nothing.
struct TCodigoBanco : QString {
    TCodigoBanco& operator=(const QString& codigo);
};

struct TBolEndereco {
    QString Rua, Numero, Complemento, Bairro, Cidade;
    TEstado Estado;
    TCEP CEP;
    QString EMail;
};

struct TBolBanco {
    TCodigoBanco Codigo;

    QString Digito() const;
    /// Raises for a bank whose rules are not known.
    QString Nome() const;
};

struct TBolContaBancaria {
    TBolBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia;
    QString NumeroConta, DigitoConta;
    QString BancoCorrespondente; ///< the bank through which the boleto is issued, if any
    QString CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP, NomeCliente, TipoConta, UsoBanco;
    QString TipoContrato, NumeroContrato, DigitoContrato;
    qint64 ImprimirDigitoBoleto = 0;   ///< 1 prints the our number's check digit where the bank leaves the choice
    qint64 NossoNumeroRegraPadrao = 0; ///< 1 prints bank 237's our number in its split form
    QString BoletoResponsabilidade;    ///< "S": the guarantor answers for the instructions

    /// Copies the account itself, not its correspondent or its print settings.
    void Assign(const TBolContaBancaria& AContaBancaria);
};

struct TBolPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC, Nome;
    QString EnderecoCedente; ///< the address in one line
    QString RazaoSocial;
    TBolEndereco Endereco;
    TBolContaBancaria ContaBancaria;

    void Assign(const TBolPessoa& APessoa);
};

struct TBolCedente : TBolPessoa {
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador; ///< "1" repeats the digit line on the payer's receipt
    bool Cedente7posicoes = false;      ///< bank 104: a code of seven digits

    /// Leaves IdentificacaoEmpresa and CodigoEmpresaBanco as they are.
    void Assign(const TBolCedente& ACedente);
};

struct TBolCodBar {
    QString Codigo; ///< 44 digits

    QString LinhaDigitavel() const;
    /// Bars and spaces in turn, "0" narrow and "1" wide; "Erro" for a code that is not all digits.
    QString GerarPadraoBarras() const;
    /// The same in modules; none for such a code.
    QList<int> Larguras() const;
    /// One pixel for each module, 50 high.
    PrintImage Imagem() const;
};

struct TBolTitulo {
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal, MotivoRejeicaoComando;
    QString LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    TBolCedente Cedente;
    TBolPessoa Sacado, SacadoAvalista;
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito;
    TDateTime DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Currency ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto;
    Currency ValorMoraJuros, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    TStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento, ValorCobrado;
    QString Parcela;
    qint64 TipoIdentificadorBoleto = 4;
    qint64 CobrancaRegistrada = 1;
    QString DataJuliana;                     ///< the due date of bank 399's unregistered collection
    mutable QString ChaveASBACE;             ///< bank 021's key, which CodigoBarra leaves here
    qint64 GeraObsevacaoPadraoVariaveis = 0; ///< 1 adds the instructions on protest, rebate, discount and interest

    /// Copies the parties by their own Assign, and leaves DataJuliana and ChaveASBACE as they are.
    void Assign(const TBolTitulo& ATitulo);

    const TBolContaBancaria& Conta() const { return Cedente.ContaBancaria; }

    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    /// Raises for an unknown bank, and for anything that the 44 digits cannot hold.
    TBolCodBar CodigoBarra() const;
    /// The sum of three numbers written as texts.
    static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

    void Imprimir() const;
    void Visualizar() const;
    /// Saves a PDF in the temporary folder, which is the caller's to remove, and gives its path and the boleto's
    /// instruction lines. An operation "I…" also prints it, on a PDF printer unless the origin is "A"; "V…" shows it.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao) const;

    /// In black and white and on the common layout, whatever the bank.
    PrintImage ImagemBoleto() const;
    PrintImage ImagemFichaCompensacao() const;
};
