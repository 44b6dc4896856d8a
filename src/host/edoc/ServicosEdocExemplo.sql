--name : Empresa SELECT TALVO.SO_NUMERO(E.CGC) CNPJ, E.UF, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,
    P.EDOC_DELIMITADOR FROM TALVO_FIS.EMPRESA E,
    TALVO_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = : EMPRESA

                                                                                              -- name
    : Certificado UPDATE TALVO_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = : CAMINHO,
                                 SENHA_CERTIFICADO = : SENHA WHERE CODIGO_EMPRESA = 1

                                                                                    --name
    : Porta UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA =
    : PORTA WHERE MENSAGEIRO = 'M'

                               --The XML store 's account is the server' s own.--name
    : ArmazemXml UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = 'https://127.0.0.1',
                                 XML_PORTA = : PORTA, XML_GRUPO = EDOC_GRUPO, XML_USUARIO = EDOC_USUARIO,
                                 XML_SENHA = EDOC_SENHA WHERE MENSAGEIRO = 'M'

                                 --name : NotasDeTerceiros SELECT DISTINCT CHAVE,
                                 UPPER(SITUACAO_NFE) SITUACAO FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE
                                 NVL(TIPO_CONSULTA, 'NFE') = 'NFE' AND CHAVE IS NOT NULL

                                                             -- name
    : PortaPdv UPDATE TALVO_PDV.PARAMETROS SET EDOC_PORTA =
    : PORTA WHERE CODIGO_EMPRESA IN(SELECT CODIGO_EMPRESA FROM TALVO_NFE.PARAMETROS WHERE MENSAGEIRO = 'M')
