WIDGET {
  NAME "FontSelect"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  title "Font chooser" public
  WIDGET {
    NAME "form_2"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "11"
    VIEWDATA ""
    height "413" private
    width "412" private
    x "0" private
    y "0" private
    WIDGET {
      NAME "sampleText"
      CLASS "XmText"
      MANAGED "TRUE"
      QUICKHELP "A editable sample text."
      HELPID "-1"
      VIEWDATA ""
      x "10" private
      y "230" private
      editMode "XmMULTI_LINE_EDIT" private
      rows "4" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "6" private
      bottomWidget "separator_1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "10" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
    }
    WIDGET {
      NAME "okButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Put the selected font in the resource entry."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "80" private
      x "10" private
      y "314" private
      labelString "OK" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "1" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "10" private
      activateCallback "fontSelectOk" method
    }
    WIDGET {
      NAME "cancelButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Close the font chooser without saving."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "80" private
      x "210" private
      y "314" private
      labelString "Cancel" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "1" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_POSITION" private
      leftOffset "-40" private
      leftPosition "50" private
      activateCallback "fontSelectCancel" method
    }
    WIDGET {
      NAME "helpButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Invoke the tutorial."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "80" private
      x "410" private
      y "314" private
      labelString "Help" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "1" private
      bottomWidget "quickHelp" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "fontSelectHelp" method
    }
    WIDGET {
      NAME "separator_1"
      CLASS "XmSeparator"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "10" private
      width "410" private
      x "0" private
      y "360" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "5" private
      bottomWidget "okButton" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
    }
    WIDGET {
      NAME "fontSelection"
      CLASS "XmText"
      MANAGED "TRUE"
      QUICKHELP "The selected font."
      HELPID "-1"
      VIEWDATA ""
      width "392" private
      x "10" private
      y "320" private
      editMode "XmSINGLE_LINE_EDIT" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "10" private
      bottomWidget "sampleText" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "10" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "fontTextChanged" method
    }
    WIDGET {
      NAME "scrolledWindow_1"
      CLASS "XmScrolledWindow"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "172" private
      width "392" private
      x "10" private
      y "34" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "5" private
      bottomWidget "fontSelection" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "10" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "10" private
      topWidget "companyOptionMenu" private
      WIDGET {
        NAME "fontList"
        CLASS "XmList"
        MANAGED "TRUE"
        QUICKHELP "List of all matching fonts."
        HELPID "-1"
        VIEWDATA ""
        height "172" private
        width "392" private
        browseSelectionCallback "fontSelected" method
      }
    }
    WIDGET {
      NAME "companyMenu"
      CLASS "XmCreatePulldownMenu"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      entryCallback "companyChanged" method
      WIDGET {
        NAME "companyDontCare"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "*" private
      }
    }
    WIDGET {
      NAME "companyOptionMenu"
      CLASS "XmCreateOptionMenu"
      MANAGED "TRUE"
      QUICKHELP "Company menu."
      HELPID "-1"
      VIEWDATA ""
      subMenuId "companyMenu" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "10" private
      topAttachment "XmATTACH_FORM" private
      topOffset "10" private
    }
    WIDGET {
      NAME "familyMenu"
      CLASS "XmCreatePulldownMenu"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      entryCallback "familyChanged" method
      WIDGET {
        NAME "familyDontCare"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "*" private
      }
    }
    WIDGET {
      NAME "familyOptionMenu"
      CLASS "XmCreateOptionMenu"
      MANAGED "TRUE"
      QUICKHELP "Family menu."
      HELPID "-1"
      VIEWDATA ""
      subMenuId "familyMenu" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "10" private
      leftWidget "companyOptionMenu" private
      topAttachment "XmATTACH_FORM" private
      topOffset "10" private
    }
    WIDGET {
      NAME "sizeMenu"
      CLASS "XmCreatePulldownMenu"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      entryCallback "sizeChanged" method
      WIDGET {
        NAME "sizeDontCare"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "*" private
      }
    }
    WIDGET {
      NAME "sizeOptionMenu"
      CLASS "XmCreateOptionMenu"
      MANAGED "TRUE"
      QUICKHELP "Size menu."
      HELPID "-1"
      VIEWDATA ""
      height "31" private
      width "35" private
      subMenuId "sizeMenu" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "10" private
      leftWidget "familyOptionMenu" private
      topAttachment "XmATTACH_FORM" private
      topOffset "10" private
    }
    WIDGET {
      NAME "quickHelp"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
    }
  }
}
