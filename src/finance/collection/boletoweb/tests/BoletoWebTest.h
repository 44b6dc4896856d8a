// A boleto service on this machine, and the two titles of the sample company that the tests register.
#pragma once

#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/IniFile.h"
#include "testing/Screen.h"

struct BoletoWebTest : ScreenTest {
    BoletoWebTest()
    {
        for (const auto& [chave, valor] : servico.Configuracao())
            WriteSetting("BoletoWeb", chave, valor);
        // Long enough for a loaded machine; the test of a silent service shortens it for itself.
        WriteSetting("BoletoWeb", "TempoLimite", "10000");
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM', OBSERVACAO_BOLETO = "
            "'Multa de R$ <valor_multa> após o vencimento.\r\nSujeito a cobrança.<dias protesto> Obrigado' "
            "WHERE SEQUENCIAL_CONTA_CORRENTE IN (1, 2)");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = LPAD(SEQUENCIAL_TITULO_RECEBER, 8, '0') "
            "WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)");
        observacao.SetMaster(&titulos);
        titulos.Open();
    }

    void Reabre()
    {
        titulos.Close();
        titulos.Open();
    }

    /// The history of a title, as "RESULTADO|MENSAGEM".
    QStringList Historico(int titulo)
    {
        return SqlRows(
            "SELECT RESULTADO, MENSAGEM FROM TALVO_FIN.HISTORICO_BOLETOWEB WHERE SEQUENCIAL_TITULO_RECEBER = " +
            QString::number(titulo) + " ORDER BY ID_HISTORICO_BOLETOWEB");
    }
    Variant IdDoTitulo(int titulo)
    {
        return SelectValue(
            "SELECT ID_INTEGRACAO_BOLETOWEB FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
            QString::number(titulo));
    }

    BoletoWebLocal servico;
    TQuery titulos{
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_BOLETOWEB, T.NUMERO_TITULO_BANCO, T.VALOR,\n"
        "       T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, 0 DESCONTO_ABATIMENTO, 10 VALOR_MULTA,\n"
        "       T.SEQUENCIAL_TITULO_RECEBER DIAS_PROTESTO, C.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
        "       C.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, L.CGC CNPJ_CLIENTE,\n"
        "       L.RAZAO_SOCIAL NOME_CLIENTE, L.ENDERECO, L.CIDADE, L.UF, L.CEP, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
        "       T.NUMERO_TITULO, 'Brasil' \"SacadoEnderecoPais\", '12345678000195' CNPJ, NULL TIPO_IMPRESSAO_BOLETOWEB\n"
        "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.CLIENTE L\n"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE AND L.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER IN (3, 4)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"};
    TQuery observacao{"SELECT OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE "
                      "WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT"};
};
