WIDGET {
  NAME "TextEdit"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  title "Text Editor" public
  WIDGET {
    NAME "form"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "13"
    VIEWDATA ""
    height "247" private
    width "502" private
    x "420" private
    y "340" private
    WIDGET {
      NAME "menuBar"
      CLASS "XmCreateMenuBar"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "31" private
      width "500" private
      menuHelpWidget "helpMenuButton" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
      topAttachment "XmATTACH_FORM" private
      topOffset "1" private
      WIDGET {
        NAME "fileMenuButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "File" public
        mnemonic "F" public
        subMenuId "fileMenu" private
      }
      WIDGET {
        NAME "fileMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "fileImport"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Insert file at cursor position."
          HELPID "-1"
          VIEWDATA ""
          labelString "Import ..." public
          mnemonic "I" public
          activateCallback "fileImportDialog" manage
        }
        WIDGET {
          NAME "fileExport"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Export text to file."
          HELPID "-1"
          VIEWDATA ""
          labelString "Export ..." public
          mnemonic "E" public
          activateCallback "fileExportDialog" manage
        }
        WIDGET {
          NAME "XmSeparator"
          CLASS "XmSeparator"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
        }
        WIDGET {
          NAME "fileCloseAndSave"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Put the text in the resource entry and close this window."
          HELPID "-1"
          VIEWDATA ""
          labelString "Save and Close" public
          mnemonic "S" private
          activateCallback "saveAndExit" method
        }
        WIDGET {
          NAME "fileClose"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Close the window."
          HELPID "-1"
          VIEWDATA ""
          labelString "Close" public
          mnemonic "C" public
          activateCallback "doExit" method
        }
      }
      WIDGET {
        NAME "editMenuButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Edit" public
        mnemonic "E" public
        subMenuId "editMenu" private
      }
      WIDGET {
        NAME "editMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "editCut"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Cut the selected text and put it on the clipboard."
          HELPID "-1"
          VIEWDATA ""
          labelString "Cut" public
          mnemonic "C" public
          activateCallback "cutText" method
        }
        WIDGET {
          NAME "editCopy"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Copy the selected text to clipboard."
          HELPID "-1"
          VIEWDATA ""
          labelString "Copy" public
          mnemonic "o" public
          activateCallback "copyText" method
        }
        WIDGET {
          NAME "editPaste"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Insert the contents of the clipboard."
          HELPID "-1"
          VIEWDATA ""
          labelString "Paste" public
          mnemonic "P" public
          activateCallback "pasteText" method
        }
      }
      WIDGET {
        NAME "helpMenuButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Help" public
        mnemonic "H" public
        subMenuId "helpMenu" private
      }
      WIDGET {
        NAME "helpMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "helpHelp"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Get help for the Text Editor."
          HELPID "-1"
          VIEWDATA ""
          labelString "Help" public
          mnemonic "H" public
          activateCallback "helpMe" method
        }
        WIDGET {
          NAME "helpQuickhelp"
          CLASS "XmToggleButton"
          MANAGED "FALSE"
          QUICKHELP "Toggle the visibility of Quickhelp line."
          HELPID "-1"
          VIEWDATA ""
          labelString "Quickhelp" public
          mnemonic "Q" public
          valueChangedCallback "quickHelpChanged" method
        }
      }
    }
    WIDGET {
      NAME "fileImportDialog"
      CLASS "XmCreateFileSelectionDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "21"
      VIEWDATA ""
      autoUnmanage "1" private
      dialogTitle "Import" public
      okCallback "importFile" method
    }
    WIDGET {
      NAME "fileExportDialog"
      CLASS "XmCreateFileSelectionDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "21"
      VIEWDATA ""
      autoUnmanage "1" private
      dialogTitle "Export" public
      okCallback "exportFile" method
    }
    WIDGET {
      NAME "scrolledWindow"
      CLASS "XmScrolledWindow"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "194" private
      width "500" private
      x "0" private
      y "30" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomWidget "quickHelpLabel" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "0" private
      topWidget "menuBar" private
      WIDGET {
        NAME "text"
        CLASS "XmText"
        MANAGED "TRUE"
        QUICKHELP "The editable text."
        HELPID "-1"
        VIEWDATA ""
        editMode "XmMULTI_LINE_EDIT" private
      }
    }
    WIDGET {
      NAME "quickHelpLabel"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "20" private
      width "490" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
    }
  }
}
