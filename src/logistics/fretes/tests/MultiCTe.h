// The fixture of the freight-platform screen's tests: a load list of the sample company and the loopback platform,
// which the company's API of the platform names.
#pragma once

#include "logistics/fretes/U_MultiCTe.h"

#include "host/freight/PlataformaFreteLocal.h"
#include "services/cargo/Cargas.h"
#include "services/documentos/Documentos.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

// The tests make the loopback platform demand this token, expect it in the SOAP header and search
// the log for it, so it must equal the token in the sample company's API row, where the fixture
// changes only the URL.
inline constexpr const char* Token = "5f1c9e07-3b8a-4d62-9a41-7c2e8b0d6f13";

/// The operation that a request of SOAP 1.2 names in the action of its content type.
inline QString OperacaoDoPedido(const PeerRequest& pedido)
{
    // The action must be quoted and the last parameter of the header:
    // action="urn/Servico/AdicionarCarga" gives AdicionarCarga" after the last slash, and chopping
    // one character removes the closing quote.
    return pedido.headers.Value("Content-Type").section("action=", 1).section('/', -1).chopped(1);
}

/// Load list 60 of company 1, by carrier 301, with the sample company's API of the platform at the loopback one.
struct MultiCTe : ScreenTest {
    MultiCTe()
    {
        TrustPeers();
        // As the library's start-up does.
        RegisterICargas();
        RegisterINFe();
        RegisterICTe();
        RegisterIMDFe();
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, "
            "SEQUENCIAL_TRANSPORTADORA, ID_TIPO_OPERACAO_TRANSP, FATURADO) VALUES (60, 1, 'VGP 7C08', 301, 1, 1)");
        // The loopback's address is known only at run time. The member plataforma is declared last
        // but is built before this body runs, so its URL can be read here.
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 3",
            {{"URL", plataforma.UrlServicos()}});
    }

    /// An invoice of order 2 (customer 104) in the load list.
    void Nota(int id, int numero, const QString& situacao, int pedido = 2)
    {
        // The id doubles as the invoice's sequence and as the key of the exit note below. The
        // recipient stays entity 5104 whatever order is passed.
        Sql(QString("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, "
                    "TIPO_DOCUMENTO, SITUACAO, ESPECIE, SERIE, CODIGO_EMPRESA, ID_ENTIDADE_DEST) "
                    "VALUES (%1, %2, %1, 1, '%3', 'NFE', '1', 1, 5104)")
                .arg(id)
                .arg(numero)
                .arg(situacao));
        Sql(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ID_NOTA_FISCAL, "
                    "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PESO_BRUTO, PESO_LIQUIDO) "
                    "VALUES (%1, %2, %1, %3, 60, 1, 512.3, 500)")
                .arg(id)
                .arg(numero)
                .arg(pedido));
    }
    void Carga(int id, const QString& situacao, const QString& cancelamento = {}, const QString& mdfe = {})
    {
        // The id is also the load's protocol. Empty texts are stored as nulls, but the MDF-e
        // number, series and PDF are written even when no MDF-e situation is given.
        Sql("INSERT INTO TALVO_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
            "SITUACAO_CARGA_MULTICTE, SITUACAO_CANCELAMENTO, MDFE_NUMERO, MDFE_SERIE, MDFE_SITUACAO, MDFE_PDF) "
            "VALUES (:ID, 60, :ID, :SITUACAO, :CANCELAMENTO, 77, 3, :MDFE, :PDF)",
            {{"ID", id},
             {"SITUACAO", situacao.isEmpty() ? Variant() : Variant(situacao)},
             {"CANCELAMENTO", cancelamento.isEmpty() ? Variant() : Variant(cancelamento)},
             {"MDFE", mdfe.isEmpty() ? Variant() : Variant(mdfe)},
             {"PDF", PlataformaFreteLocal::MDFe(77, 3, {}).pdf}});
    }
    void Item(int id, int carga, int pedido, const Variant& cte, const QString& situacao = "A")
    {
        // The item counts as integrated from the start, with its id as the order's protocol and
        // carga as the load's. A null cte leaves the PDF empty, because there is no number to
        // build one from.
        Sql("INSERT INTO TALVO_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
            "PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA, CTE_NUMERO, CTE_SERIE, CTE_SITUACAO, CTE_PDF) "
            "VALUES (:ID, 60, :PEDIDO, 1, :ID, :CARGA, :CTE, 1, :SITUACAO, :PDF)",
            {{"ID", id},
             {"PEDIDO", pedido},
             {"CARGA", carga},
             {"CTE", cte},
             {"SITUACAO", situacao},
             {"PDF", cte.IsNull() ? QByteArray() : PlataformaFreteLocal::CTe(int(cte.AsInteger()), 1).pdf}});
    }

    TF_MultiCTe& Tela()
    {
        // The load list's key is set before Show, so the form already has it when it appears.
        // Tests insert their rows before calling this.
        TF_MultiCTe& form = F_MultiCTe.Create(ThisLibrary());
        form.SequencialRomaneio = 60;
        form.Show();
        return form;
    }
    static std::vector<int> Marcados(TF_MultiCTe& form)
    {
        std::vector<int> marcas;
        for (const GridRow& linha : form.GridNotas.Rows())
            marcas.push_back(int(linha["SEL"].AsInteger()));
        return marcas;
    }

    PlataformaFreteLocal plataforma;
};
