// The outside boleto component, which lays out and prints a title by itself for the accounts that use it: the part
// of its automation interface that the boleto run sets and calls.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

/// A document of the component: the one title that it prints.
struct TDocumentoCobrancaExterno {
    QString NumeroDocumento;
    QString NomeSacado, CNPJSacado, CPFSacado, EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado, CepSacado;
    /// "dd/mm/yyyy".
    QString DataDocumento, DataVencimento, DataProcessamento;
    double ValorDocumento = 0;
    double ValorJurosDiaAtraso = 0, PercentualJurosDiaAtraso = 0;
    double valorMultaAtraso = 0, PercentualMultaAtraso = 0;
    double ValorDesconto = 0, ValorOutrosAcrescimos = 0;
    struct {
        QString Demonstrativo, InstrucoesCaixa;
    } PadroesBoleto;
    struct EnderecoEmail {
        QString Nome, Endereco;
    };
    std::vector<EnderecoEmail> EnderecosEmailSacado;
    struct {
        int Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
    } ControleProcessamentoDocumento;
    QString NossoNumero;
    /// Asks the component to append the check digit to an our number that lacks it.
    bool CalculaDacNossoNumero = false;
};

/// What the component's account object is given: the title's account, the print and e-mail defaults, the document.
struct TContaCorrenteExterna {
    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente;
    QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    struct {
        struct {
            struct {
                QString Servidor;
                int Porta = 0;
                QString Usuario, Senha;
            } SMTP;
            QString URLImagensCodigoBarras, URLLogotipo;
            struct {
                QString Assunto;
                struct {
                    QString Endereco, Nome;
                } EmailFrom;
                int FormaEnvio = 0;
            } PadroesEmail;
        } PadroesBoletoEmail;
        struct {
            QString CaminhoImagensCodigoBarras, ArquivoLogotipo;
            int MargemSuperior = 0;
            QString LayoutBoleto, HTMLReciboPersonalizado;
        } PadroesBoletoImpresso;
    } PadroesBoleto;
    /// Cleared and then given the one document.
    std::vector<TDocumentoCobrancaExterno> DocumentosCobranca;
};

/// The component's account object, configured for the title's account before it prints.
class ComponenteBoletoExterno : public TContaCorrenteExterna {
public:
    virtual ~ComponenteBoletoExterno() = default;

    /// The component's mask of the account's our numbers, without the check digit.
    virtual QString MascaraNossoNumero() const = 0;
    /// Sends the documents to the printer.
    virtual void ImprimeBoletosSemPreview() = 0;
};

/// Creates the component; empty on a workstation that does not have it installed.
inline std::function<std::unique_ptr<ComponenteBoletoExterno>()> CriaComponenteBoletoExterno;
