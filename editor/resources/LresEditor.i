WIDGET {
  NAME "LresEditor"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  WIDGET {
    NAME "Form"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "3"
    VIEWDATA ""
    height "400" private
    width "660" private
    WIDGET {
      NAME "QuickHelpLabel"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      recomputeSize "0" private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
    }
    WIDGET {
      NAME "Apply"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Apply changes to layout editor."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      labelString "Apply" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "3" private
      bottomWidget "QuickHelpLabel" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
    }
    WIDGET {
      NAME "Close"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Close interface, without saving changes."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      labelString "Close" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "3" private
      bottomWidget "QuickHelpLabel" private
      leftAttachment "XmATTACH_POSITION" private
      leftOffset "-50" private
      leftPosition "50" private
    }
    WIDGET {
      NAME "Help"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Get help for the Widget Resource Editor."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "100" private
      labelString "Help" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "3" private
      bottomWidget "QuickHelpLabel" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "3" private
    }
    WIDGET {
      NAME "ScrolledWindow"
      CLASS "XmScrolledWindow"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      scrollingPolicy "XmAUTOMATIC" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "3" private
      bottomWidget "Apply" private
      leftAttachment "XmATTACH_FORM" private
      rightAttachment "XmATTACH_FORM" private
      topAttachment "XmATTACH_FORM" private
      topOffset "40" private
      WIDGET {
        NAME "Box"
        CLASS "XmForm"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "ExtraNameLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          width "100" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Name:" public
          recomputeSize "0" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "20" private
        }
        WIDGET {
          NAME "ExtraNameText"
          CLASS "XmText"
          MANAGED "TRUE"
          QUICKHELP "Identifier and name of widget."
          HELPID "-1"
          VIEWDATA ""
          leftAttachment "XmATTACH_WIDGET" private
          leftOffset "5" private
          leftWidget "ExtraNameLabel" private
          topAttachment "XmATTACH_OPPOSITE_WIDGET" private
          topOffset "-10" private
          topWidget "ExtraNameLabel" private
        }
        WIDGET {
          NAME "ExtraManageLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          width "100" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Managed:" public
          recomputeSize "0" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_WIDGET" private
          topOffset "20" private
          topWidget "ExtraNameLabel" private
        }
        WIDGET {
          NAME "ExtraManageToggle"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP "Manage when created."
          HELPID "-1"
          VIEWDATA ""
          labelString "true" public
          leftAttachment "XmATTACH_WIDGET" private
          leftOffset "5" private
          leftWidget "ExtraManageLabel" private
          topAttachment "XmATTACH_OPPOSITE_WIDGET" private
          topOffset "-5" private
          topWidget "ExtraManageLabel" private
        }
      }
    }
    WIDGET {
      NAME "AutoLoad"
      CLASS "XmToggleButton"
      MANAGED "TRUE"
      QUICKHELP "Mark this editor as automatic loader."
      HELPID "-1"
      VIEWDATA ""
      labelString "Automatic load" public
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
      topAttachment "XmATTACH_FORM" private
      topOffset "5" private
      valueChangedCallback "autoLoadCallback" method
    }
    WIDGET {
      NAME "Switch"
      CLASS "XmCreatePulldownMenu"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      WIDGET {
        NAME "Core"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Core" public
      }
      WIDGET {
        NAME "Specific"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Specific" public
      }
      WIDGET {
        NAME "Constraint"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Constraint" public
      }
      WIDGET {
        NAME "Callbacks"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Callbacks" public
      }
      WIDGET {
        NAME "Extra"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Extra" public
      }
    }
    WIDGET {
      NAME "Menu"
      CLASS "XmCreateOptionMenu"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      labelString "Category:" public
      subMenuId "Switch" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      topAttachment "XmATTACH_FORM" private
      topOffset "5" private
    }
  }
}
