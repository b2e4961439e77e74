WIDGET {
  NAME "MenuEdit"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  height "354" private
  width "360" private
  WIDGET {
    NAME "form"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "12"
    VIEWDATA ""
    height "354" private
    width "360" private
    x "0" private
    y "0" private
    WIDGET {
      NAME "Label1"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "9" private
      y "7" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString "Children" public
    }
    WIDGET {
      NAME "Label2"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "20" private
      width "100" private
      x "249" private
      y "57" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString "Order" public
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
    }
    WIDGET {
      NAME "ArrowUp"
      CLASS "XmArrowButton"
      MANAGED "TRUE"
      QUICKHELP "Move selected widget up."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      x "249" private
      y "77" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "80" private
      activateCallback "moveUp" method
    }
    WIDGET {
      NAME "ArrowDown"
      CLASS "XmArrowButton"
      MANAGED "TRUE"
      QUICKHELP "Move selected widget down."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      x "279" private
      y "77" private
      arrowDirection "XmARROW_DOWN" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "50" private
      activateCallback "moveDown" method
    }
    WIDGET {
      NAME "Label3"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "20" private
      width "100" private
      x "249" private
      y "127" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString "Add item" public
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
    }
    WIDGET {
      NAME "addLabelButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Add Label widget as child."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "249" private
      y "147" private
      labelString "Label" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "addLabel" method
    }
    WIDGET {
      NAME "addPushButtonLazy"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Add PushButton widget as child."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "249" private
      y "177" private
      labelString "PushButton" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "addPushbutton" method
    }
    WIDGET {
      NAME "addToggleButtonButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Add ToggleButton widget as child."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "249" private
      y "207" private
      labelString "ToggleButton" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "addToggleButton" method
    }
    WIDGET {
      NAME "addSeparatorButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Add Separator widget as child."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "249" private
      y "237" private
      labelString "Separator" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "addSeparator" method
    }
    WIDGET {
      NAME "addSubMenuButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Add PulldownMenu and CascadeButton as children."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      x "249" private
      y "267" private
      labelString "SubMenu" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "10" private
      activateCallback "addSubMenu" method
    }
    WIDGET {
      NAME "Separator"
      CLASS "XmSeparator"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "20" private
      width "340" private
      x "9" private
      y "297" private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "40" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
    }
    WIDGET {
      NAME "schliessenButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Close the Menu Editor."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "80" private
      x "149" private
      y "317" private
      labelString "Close" public
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "10" private
      leftAttachment "XmATTACH_POSITION" private
      leftOffset "-40" private
      leftPosition "50" private
      activateCallback "closeMe" method
    }
  }
}
