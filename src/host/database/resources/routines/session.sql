-- The session's company, user and restrictions, and readable error texts.

CREATE OR REPLACE PACKAGE BODY TALVO.PKG_TALVO AS
    G_EMPRESA NUMBER := 1;
    G_USUARIO VARCHAR2(30);

    PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER) IS
    BEGIN
        G_EMPRESA := P_EMPRESA;
    END;

    FUNCTION GET_EMPRESA RETURN NUMBER IS
    BEGIN
        RETURN G_EMPRESA;
    END;

    PROCEDURE SET_USUARIO(P_USUARIO VARCHAR2) IS
    BEGIN
        G_USUARIO := P_USUARIO;
    END;

    FUNCTION GET_USUARIO RETURN VARCHAR2 IS
    BEGIN
        RETURN NVL(G_USUARIO, USER);
    END;

    FUNCTION RESTRICAO(P_ACAO VARCHAR2) RETURN NUMBER IS
        V_RESTRITO NUMBER;
    BEGIN
        SELECT MAX(DECODE(P_ACAO, 'I', NO_INSERT, 'U', NO_UPDATE, NO_DELETE)) INTO V_RESTRITO
          FROM TALVO.RESTRICAO_USUARIO
         WHERE USERNAME = USER;
        RETURN V_RESTRITO;
    END;

    FUNCTION GET_NO_INSERT RETURN NUMBER IS
    BEGIN
        RETURN RESTRICAO('I');
    END;

    FUNCTION GET_NO_UPDATE RETURN NUMBER IS
    BEGIN
        RETURN RESTRICAO('U');
    END;

    FUNCTION GET_NO_DELETE RETURN NUMBER IS
    BEGIN
        RETURN RESTRICAO('D');
    END;
END;
/

-- The embedded database has the Brazilian formats only, so there is nothing to set.
CREATE OR REPLACE PROCEDURE TALVO.SET_NLS_PARAMETERS IS
BEGIN
    NULL;
END;
/

CREATE OR REPLACE FUNCTION TALVO.PERMISSAO_EMPRESA(P_EMPRESA NUMBER) RETURN NUMBER IS
    V_BLOQUEIOS NUMBER;
BEGIN
    SELECT COUNT(*) INTO V_BLOQUEIOS FROM TALVO.EMPRESA_BLOQUEADA WHERE USERNAME = USER AND CODIGO_EMPRESA = P_EMPRESA;
    RETURN 1 - SIGN(V_BLOQUEIOS);
END;
/

CREATE OR REPLACE VIEW TALVO.EMPRESAS_PERMITIDAS AS
SELECT E.* FROM TALVO_FIS.EMPRESA E WHERE TALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1;

CREATE OR REPLACE PACKAGE BODY TALVO.PKG_ERRO AS
    -- Null when there is nothing better to say than the text itself.
    FUNCTION MENSAGEM_ERRO(P_TEXTO VARCHAR2) RETURN VARCHAR2 IS
        V_INICIO NUMBER := INSTR(P_TEXTO, 'ORA-20');
        V_MENSAGEM VARCHAR2(4000);
    BEGIN
        IF V_INICIO > 0 THEN
            V_MENSAGEM := SUBSTR(P_TEXTO, V_INICIO + 11) || CHR(10) || 'ORA-06512';
            RETURN SUBSTR(V_MENSAGEM, 1, INSTR(V_MENSAGEM, CHR(10) || 'ORA-06512') - 1);
        END IF;
        -- The unique keys that users meet, each in the words of what it keeps.
        FOR R IN (SELECT 'UK_FRETE_CTRC_NUMERO' CHAVE,
                         'Já existe um CTRC/CT-e com este número e série. Informe outro número.' MENSAGEM FROM DUAL
                  UNION ALL
                  SELECT 'UK_NOSSO_NUMERO_CONTA',
                         'Já existe um título a receber com este nosso número no banco e na conta corrente.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_NOTA_FISCAL_NUMERO', 'Já existe uma NF-e da empresa com este modelo, série e número.'
                    FROM DUAL
                  UNION ALL
                  SELECT 'UK_TITULO_RECEBER_NUMERO',
                         'Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data '
                         || 'emissão, espécie e empresa!' FROM DUAL
                  UNION ALL
                  SELECT 'UK_NOTA_SAIDA_NUMERO',
                         'Já existe uma nota fiscal de saída da empresa com esta espécie, série e número. Informe '
                         || 'outro número.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_MANIFESTO_CARGA_NUMERO',
                         'Já existe um manifesto de carga com este número. Informe outro número.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_CHEQUE_CONTA_NUMERO',
                         'Já existe um cheque da conta corrente com este número. Informe outra numeração.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_PAGAMENTO_NUMERO', 'Já existe um pagamento da empresa com este número.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_PAGAMENTO_ARQUIVO',
                         'Já existe um pagamento enviado com este nome de arquivo. Informe outro nome.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_ROMANEIO_ROTA',
                         'Esta rota do roteirizador já tem um romaneio da empresa.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_INUTILIZACAO_NFE_NUMERO',
                         'Um número desta faixa já está inutilizado nesta série neste ano, ou reservado para outro '
                         || 'pedido.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_PAGAMENTO_TITULO_MODALIDADE',
                         'Pagamento recusado: esta modalidade de pagamento do título já foi paga.' FROM DUAL
                  UNION ALL
                  SELECT 'UK_NOTA_ENTRADA_CHAVE',
                         'Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema' FROM DUAL) LOOP
            IF INSTR(P_TEXTO, R.CHAVE) > 0 THEN
                RETURN R.MENSAGEM;
            END IF;
        END LOOP;
        IF INSTR(P_TEXTO, 'ORA-00001') > 0 THEN
            RETURN 'Já existe um registro com estes dados.';
        ELSIF INSTR(P_TEXTO, 'ORA-01400') > 0 OR INSTR(P_TEXTO, 'ORA-01407') > 0 THEN
            RETURN 'Um campo obrigatório não foi informado.' || CHR(10) || CHR(10) || P_TEXTO;
        ELSIF INSTR(P_TEXTO, 'ORA-02291') > 0 THEN
            RETURN 'Um dos códigos informados não está cadastrado.';
        ELSIF INSTR(P_TEXTO, 'ORA-02292') > 0 THEN
            RETURN 'Este registro não pode ser excluído, pois outros dependem dele.';
        ELSIF INSTR(P_TEXTO, 'ORA-12899') > 0 THEN
            RETURN 'Um valor informado é maior do que o campo aceita.' || CHR(10) || CHR(10) || P_TEXTO;
        ELSIF INSTR(P_TEXTO, 'ORA-01722') > 0 THEN
            RETURN 'Um valor informado não é um número válido.' || CHR(10) || CHR(10) || P_TEXTO;
        ELSIF INSTR(P_TEXTO, 'ORA-00054') > 0 THEN
            RETURN 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.';
        END IF;
        RETURN NULL;
    END;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL AS
    -- Kept in the package, so that it outlasts the rollback of the operation that was refused.
    G_PENDENTE VARCHAR2(2000);

    PROCEDURE RECUSA(P_MENSAGEM VARCHAR2) IS
    BEGIN
        G_PENDENTE := P_MENSAGEM;
        RAISE_APPLICATION_ERROR(-20900, 'CTB_ONLINE');
    END;

    PROCEDURE GRAVA_INCONSISTENCIAS IS
    BEGIN
        IF G_PENDENTE IS NOT NULL THEN
            INSERT INTO TALVO_FIS.INCONSISTENCIA_CONTABIL (USUARIO, MENSAGEM) VALUES (USER, G_PENDENTE);
        END IF;
        G_PENDENTE := NULL;
    END;

    PROCEDURE LIMPA_INCONSISTENCIAS IS
    BEGIN
        DELETE FROM TALVO_FIS.INCONSISTENCIA_CONTABIL WHERE USUARIO = USER;
    END;
END;
/
