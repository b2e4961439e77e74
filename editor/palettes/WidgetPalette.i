WIDGET {
  NAME "WidgetPalette"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  title "Widget Class Palette" private
  WIDGET {
    NAME "WidgetCreateForm"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "14"
    VIEWDATA ""
    height "550" private
    width "300" private
    x "0" private
    y "-30" private
    defaultPosition "0" private
    WIDGET {
      NAME "WidgetPanedWindow"
      CLASS "XmPanedWindow"
      MANAGED "TRUE"
      QUICKHELP "Press left button on icons."
      HELPID "-1"
      VIEWDATA ""
      height "498" private
      width "298" private
      x "10" private
      y "40" private
      marginHeight "0" private
      marginWidth "0" private
      spacing "2" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "1" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "1" private
      topWidget "menuBar_1" private
      WIDGET {
        NAME "ShellForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "100" private
        width "298" private
        x "0" private
        y "0" private
        paneMinimum "50" private
        WIDGET {
          NAME "ShellLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          x "10" private
          y "20" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Shells:" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
      WIDGET {
        NAME "ManagerForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "130" private
        width "298" private
        x "0" private
        y "102" private
        paneMinimum "50" private
        WIDGET {
          NAME "ManagerLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          x "10" private
          y "20" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Managers:" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
      WIDGET {
        NAME "PrimitiveForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "140" private
        width "298" private
        x "0" private
        y "234" private
        paneMinimum "50" private
        WIDGET {
          NAME "PrimitiveLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          x "10" private
          y "20" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Primitives:" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
      WIDGET {
        NAME "DialogForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "122" private
        width "298" private
        x "0" private
        y "286" private
        paneMinimum "50" private
        WIDGET {
          NAME "DialogLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          x "10" private
          y "20" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Dialogs:" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
    }
    WIDGET {
      NAME "quickHelp"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      x "-30" private
      y "100" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
    }
    WIDGET {
      NAME "menuBar_1"
      CLASS "XmCreateMenuBar"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "31" private
      width "298" private
      x "10" private
      y "0" private
      menuHelpWidget "helpButton" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
      topAttachment "XmATTACH_FORM" private
      topOffset "1" private
      WIDGET {
        NAME "fileButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        x "0" private
        y "0" private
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
        x "0" private
        y "0" private
        WIDGET {
          NAME "fileClose"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Hide the widget class palette."
          HELPID "-1"
          VIEWDATA ""
          x "0" private
          y "0" private
          labelString "Hide" public
          mnemonic "H" public
          activateCallback "do_close" method
        }
      }
      WIDGET {
        NAME "defaultShellButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        x "0" private
        y "0" private
        labelString "Default Shell" public
        mnemonic "D" public
        subMenuId "defaultShellMenu" private
      }
      WIDGET {
        NAME "defaultShellMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP "Parent of a non-shell widget."
        HELPID "-1"
        VIEWDATA ""
        x "0" private
        y "0" private
        radioBehavior "1" private
        entryCallback "defaultShellSet" method
        mapCallback "defaultShellMap" method
      }
      WIDGET {
        NAME "helpButton"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        x "0" private
        y "0" private
        labelString "Help" public
        mnemonic "H" private
        subMenuId "helpMenu" private
      }
      WIDGET {
        NAME "helpMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        x "0" private
        y "0" private
        WIDGET {
          NAME "helpHelp"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Show help."
          HELPID "-1"
          VIEWDATA ""
          x "0" private
          y "0" private
          labelString "Help" public
          mnemonic "H" public
          activateCallback "do_help" method
        }
      }
    }
  }
}
