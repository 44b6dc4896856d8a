// The console's TX2 and JSON texts made into the MDF-e, and the TX2 of the payment events made into their detail.
#include "componentes/kit/KitArquivos.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeDataSet.h"
#include "componentes/mdfe/MDFeException.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace mdfe {

TKitMDFeDatasetX& TKitMDFe::DataSetX()
{
    if (!dataSetX)
        dataSetX = std::make_unique<TKitMDFeDatasetX>();
    dataSetX->DiretorioLogErro = DiretorioLogErro();
    return *dataSetX;
}

QString TKitMDFe::ConverterTx2ParaXml(const QString& aTx2)
{
    if (IsBlank(aTx2))
        throw EKitMDFeCheckParamsException("Favor informar o caminho ou o conteúdo do TX2 a ser convertido");
    Progress("ConverterTx2ParaXml: MappingFileName = " + MappingFileName());
    Progress("ConverterTx2ParaXml: Instanciando o componente MDFeDataSet");
    TKitMDFeDatasetX& adaptador = DataSetX();
    adaptador.MappingFileName = MappingFileName();
    adaptador.SetVersao(VersaoEsquema());
    adaptador.SetConfigSection("XMLENVIO");
    adaptador.CreateDatasets();
    Progress("ConverterTx2ParaXml: Iniciando conversão");
    QString xml;
    try {
        xml = adaptador.LoadFromTx2(aTx2);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        LancarFalhaDoDataSet(erro.Message());
    }
    Progress("ConverterTx2ParaXml: Conversão finalizada");
    return xml;
}

QString TKitMDFe::ConverterJsonParaTx2(const QString& aJsonFile)
{
    try {
        const QString json = EhArquivo(aJsonFile) ? TKitGovUtils::LoadFromFileUTF8(aJsonFile) : aJsonFile;
        return TKitGovX::GerarJsonParaTx2(json);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw Exception("Erro ao gerar XML por Json: " +
                        QString(erro.Message()).replace("tx2", "json").replace("TX2", "JSON"));
    }
}

QString TKitMDFe::ConverterJsonParaXml(const QString& aJsonFile)
{
    const QString tx2 = ConverterJsonParaTx2(aJsonFile);
    try {
        return ConverterTx2ParaXml(tx2);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw Exception("Erro ao gerar XML por Json: " +
                        QString(erro.Message()).replace("tx2", "json").replace("TX2", "JSON"));
    }
}

QString TKitMDFe::DetalheDoPagamento(const QString& aTx2Evento, const QString& mapeamento)
{
    if (aTx2Evento.trimmed().isEmpty())
        throw EKitMDFeEventosException("Favor preencher o campo aTx2Evento");
    TKitMDFeDatasetX adaptador;
    adaptador.SetVersao(VersaoEsquema());
    adaptador.SetConfigSection("ENVIAR");
    adaptador.MappingFileName = DiretorioEsquemasVersao() + mapeamento;
    adaptador.DiretorioLogErro = DiretorioLogErro();
    adaptador.CreateDatasets();
    adaptador.LoadFromTx2(aTx2Evento);
    return adaptador.LoteMdfe();
}

QString TKitMDFe::PagamentoOperacaoMDFePorTX2(const QString& aChaveMDFe, const QString& aDHEvento,
                                              const QString& aSequenciaEvento, const QString& aFusoHorario,
                                              const QString& aTx2Evento)
{
    return PagamentoOperacaoMDFe(aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
                                 DetalheDoPagamento(aTx2Evento, "MappingPagtoOperMDFe.txt"));
}

QString TKitMDFe::AlteracaoPagamentoServicoMDFePorTX2(const QString& aChaveMDFe, const QString& aDHEvento,
                                                      const QString& aSequenciaEvento, const QString& aFusoHorario,
                                                      const QString& aTx2Evento)
{
    return AlteracaoPagamentoServicoMDFe(aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
                                         DetalheDoPagamento(aTx2Evento, "MappingAlteracaoPagtoServMDFe.txt"));
}

} // namespace mdfe
